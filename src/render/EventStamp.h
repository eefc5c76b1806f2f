// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything one event put on the page, so that deletion, the selection mark,
// hit testing and the play marker treat it as the event's own: the glyph, its
// accidental, ledger lines and dot, and the marks that arrived with it (the tie
// from the note before, the triplet bracket it closes, the bar line after it).
#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

namespace pentara {

struct InkMark {
  QImage picture;  // black on white; only the black is drawn
  QPoint at;
};

struct EventStamp {
  bool drawn = false;
  bool rest = false;
  int lineTop = 0;
  int eventX = 0;                // where the event's stamp begins (its accidental, or its glyph)
  int noteX = 0;                 // left column of the note or rest glyph
  int noteTop = 0;               // its top row
  int headRow = 0;               // middle row of the head, page rows
  bool stemDown = false;         // notes: drawn from the stem-down glyphs
  bool grace = false;            // a grace note: its small glyph is one of its inks
  QRect glyph;                   // the note or rest glyph
  QRect accidental;              // empty when none is drawn
  std::vector<QRect> own;        // ledger lines and the dot, solid black
  std::vector<InkMark> inks;     // tie arcs, triplet bracket and number
  std::vector<QRect> barLines;   // the bar line after the event (final: thin and thick)
  std::vector<QRect> formRects;  // a start-repeat sign before it, its ending bracket, one closed before it
  bool finalBarLine = false;
  bool repeatEndSign = false;    // the bar line after the event is an end-repeat sign
  bool barLineReplaced = false;  // a start-repeat sign of the next event stands in its place
  int advance = 0;               // the step to the next glyph, bar lines left out
  int endingPlainRight = 0;      // where its ending bracket ends without a bar line after it (0: none)
  int barLineX = 0;              // column of the thin bar line after the event
  int barLineTop = 0;            // band top of the staff it stands on
};

}  // namespace pentara
