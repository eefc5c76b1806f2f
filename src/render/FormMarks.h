// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marks of a tune's form: repeat signs at bar lines and the brackets of the
// first and second endings above the staff. The page draws them with these
// functions (through EventStamping), so what is measured here is what it shows.
#include <QRect>
#include <vector>

#include "render/MarkInk.h"

namespace pentara {

enum class RepeatSign {
  kStart,  // thick, thin, dots: the bar after it is repeated
  kEnd,    // dots, thin, thick: back to the last start (or the beginning)
};

// The lines of a repeat sign run from the staff's top line to its bottom line: a
// thick line of 3 columns and a thin one of 1, 2 columns apart, and the dots (3 x 3
// pixels) 2 columns beyond the thin line, on the middle rows of the second and
// third spaces.
inline constexpr int kRepeatThick = 3;
inline constexpr int kRepeatThin = 1;
inline constexpr int kRepeatGap = 2;
inline constexpr int kRepeatDot = 3;
// Columns of a sign's ink.
inline constexpr int kRepeatSignWidth = kRepeatThick + kRepeatGap + kRepeatThin + kRepeatGap + kRepeatDot;
// Columns left clear after a sign before the next glyph's left edge.
inline constexpr int kRepeatClearance = 3;

// The sign's solid parts with its first column at left, from left to right: the
// page fills them as it fills bar lines, and wipes them the same way.
std::vector<QRect> RepeatSignParts(const MarkStaff& staff, RepeatSign sign, int left);
// Draws the sign with its first column at left; returns the columns it takes,
// the clearance after it included, so the next glyph at left + width stands clear.
int StampRepeatSign(MarkInk& ink, const MarkStaff& staff, RepeatSign sign, int left);

// One piece of an ending bracket. The page draws a bracket as one piece per
// event under it: the first with the left hook and the number, the others only
// the line; the hook that closes a first ending comes with the event after it.
struct EndingPiece {
  int left = 0;            // first column of the bracket
  int right = 0;           // last column
  int number = 1;          // 1 or 2
  bool beginsHere = true;  // the left hook and the number "1." / "2."
  bool endsHere = true;    // the bracket's right end is in this piece
  bool open = false;       // the last ending: no hook at its right end
};

// Rows of the bracket: hooks kEndingHook rows down from its line, the number 2 rows
// below the line. Over a staff with no chord symbols the line stands kEndingRise
// rows above the top staff line, so that the hooks and the number keep a row clear
// of the highest note (the head of E6, 18 rows above the band top).
inline constexpr int kEndingRise = 31;
inline constexpr int kEndingHook = 8;
// The row of the bracket's line over a staff when nothing stands higher.
inline int EndingLineRow(const MarkStaff& staff) { return staff.TopLine() - kEndingRise; }

// Draws one piece with its line at lineRow (EndingLineRow, or higher when chord
// symbols stand over the notes); returns the ink's box.
QRect StampEndingPiece(MarkInk& ink, const EndingPiece& piece, int lineRow);
// The hook at a bracket's right end, in column x.
void StampEndingHook(MarkInk& ink, int x, int lineRow);

}  // namespace pentara
