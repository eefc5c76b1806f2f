// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
// The start of every staff: the treble clef, the key signature, and on the first
// staff of page 1 the time signature; above that staff, room for the title.
// They are part of the clean page, so that erasing next to them puts them back.
#include <QImage>
#include <vector>

#include "model/ScoreProperties.h"
#include "render/FormMarks.h"
#include "render/GlyphBuffers.h"

namespace pentara {

struct StaffHeader {
  int keyFifths = 0;
  Metre metre;          // none: no time signature
  bool titled = false;  // page 1 leaves its first staff as room for the title
  std::string title;    // UTF-8, written at the head of page 1
  std::string composer;
  // Scores with marks around the notes space their staves further apart: the
  // rows from one band top to the next, and the rows added above each band.
  int bandPitch = 72;
  int roomAbove = 0;
  // The row of the ending brackets' line, from the band top: above the notes, or
  // above the chord symbols when the score has them (MarkRoom::endingLine).
  int endingLine = MarkStaff::kFirstLineOffset - kEndingRise;
  // Beats per minute of the metronome mark above the first staff of page 1; 0
  // for none (a score that states no tempo). The beat is a dotted quarter when
  // tempoDotted, else a quarter.
  double tempo = 0;
  bool tempoDotted = false;

  bool operator==(const StaffHeader&) const = default;
};

StaffHeader HeaderOf(const ScoreProperties& properties);

inline constexpr int kKeySignatureX = 22;     // x of the first accidental of the key signature
inline constexpr int kKeySignatureStep = 8;   // from one accidental to the next
inline constexpr int kTitleRoomBottom = 100;  // page 1 rows 0..100 are the title's when titled

// Band top of the first staff of page 1: the picture's first staff, or its
// second one when the title takes the room of the first.
int FirstStaffTop(const StaffHeader& header);
// The band tops of one page's staves (page rows of that page).
std::vector<int> BandTops(const StaffHeader& header, bool firstPage);
// The last band top a staff may have within a page: no band begins below it.
inline constexpr int kLastBandTopInPage = 830;

// x of the time signature on the first staff of page 1.
int TimeSignatureX(const StaffHeader& header);
// x of the first glyph of the staff whose band top is lineTop (page rows).
int StaffStartX(const StaffHeader& header, int lineTop);

// Draws the clef (copied from the picture's first staff) at the start of every
// staff, the key signature after it and, on page 1, the time signature, or
// blanks the first staff for the title.
void DecorateStaffPicture(QImage& picture, bool firstPage, const StaffHeader& header, const GlyphBuffers& glyphs);

}  // namespace pentara
