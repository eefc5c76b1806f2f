// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How much room the marks of a score need around its staves: chord symbols and
// ending brackets above the notes, dynamics (and hairpins) and lyrics below them.
// A score without such marks needs none, and its bands stay 72 rows apart, twelve
// staves to a page.
//
// Every band holds the notes from 18 rows above its top (the head of E6, the
// highest; the highest stem-up stem reaches 15) to 47 rows below it (the head of
// F3, the lowest), with 6 rows free between two bands. The marks get rows of their own outside that: the
// room above and below a band is added to its 72 rows. Articulations are drawn
// at their notes, but those that reach past the notes (under a low stem-up note,
// a fermata over a high stem) push the rows of the other marks outwards, and ask
// for room themselves when they would come within a few rows of the next band.
// A slur passes a few rows beyond the notes and marks it spans, and those rows
// are kept for it before the marks above or below are placed.
#include "model/EventSequence.h"

namespace pentara {

struct MarkRoom {
  static constexpr int kBandRows = 72;
  static constexpr int kNotesAbove = 18;  // rows the notes reach above the band top
  static constexpr int kNotesBelow = 47;  // the last row of the lowest head below the band top

  bool chords = false;
  bool endings = false;
  bool dynamics = false;  // dynamic marks or hairpins
  bool lyrics = false;

  int above = 0;  // rows added above each band
  int below = 0;  // rows added below each band
  // Rows relative to the band top (negative above it); meaningful only when
  // the score has that kind of mark.
  int chordTop = 0;       // top of the chord symbols' text pictures
  int endingLine = 0;     // the line of the ending brackets
  int dynamicTop = 0;     // top of the dynamic letters (MarkFont rows)
  int hairpinMiddle = 0;  // the middle row of the hairpins, level with the letters' x-height
  int lyricTop = 0;       // top of the lyric syllables' text pictures
  // The farthest rows a slur's ink may take above and below the notes: short of
  // the rows of the marks above and below, or of the band's own reach.
  int slurTop = 0;
  int slurBottom = 0;

  bool Any() const { return above > 0 || below > 0; }
  // From one band top to the next.
  int BandPitch() const { return kBandRows + above + below; }
};

// The room the events' marks need.
MarkRoom RoomForMarks(const EventSequence& events);

}  // namespace pentara
