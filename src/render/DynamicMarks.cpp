// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/DynamicMarks.h"

#include <cmath>

#include "render/MarkFont.h"
#include "render/TextMarks.h"

namespace pentara {

// Turns a dynamic into its letters, measures and draws them through MarkFont, and draws hairpin
// wedges dot by dot. Centring is the same everywhere: the first column is centre - width / 2.
// StampDynamic, PlaceDynamics and HairpinBetween each work that out from DynamicWidth, so a change
// to the rounding in one has to be made in all three.
std::string_view DynamicLetters(Dynamic dynamic) { return DynamicText(dynamic); }

int DynamicWidth(Dynamic dynamic) { return MarkFont::DynamicLettersWidth(DynamicLetters(dynamic)); }

QRect StampDynamic(MarkInk& ink, Dynamic dynamic, int centre, int top) {
  return MarkFont::StampDynamicLetters(ink, DynamicLetters(dynamic), centre - DynamicWidth(dynamic) / 2, top);
}

QRect StampDynamicFrom(MarkInk& ink, Dynamic dynamic, int left, int top) {
  return MarkFont::StampDynamicLetters(ink, DynamicLetters(dynamic), left, top);
}

// Entries past the end of the shorter list are dropped. Each slot asks for the column StampDynamic
// would use, and SpreadTexts settles the row.
std::vector<int> PlaceDynamics(const std::vector<Dynamic>& dynamics, const std::vector<int>& centres) {
  std::vector<TextSlot> row;
  for (size_t i = 0; i < dynamics.size() && i < centres.size(); ++i) {
    const int width = DynamicWidth(dynamics[i]);
    row.push_back({centres[i] - width / 2, width, kDynamicGap});
  }
  return SpreadTexts(row);
}

// With a mark 12 wide centred on column 50, the letters take 44..55: a hairpin starting there
// begins at 59, one ending there stops at 40, three blank columns either way.
HairpinColumns HairpinBetween(const NoteHeadPlace& first, Dynamic atFirst, const NoteHeadPlace& last, Dynamic atLast) {
  // StampDynamic's letters take centre - width / 2 .. centre - width / 2 + width - 1.
  const int width1 = DynamicWidth(atFirst);
  const int width2 = DynamicWidth(atLast);
  HairpinColumns columns;
  columns.left = atFirst == Dynamic::kNone ? first.left : first.Middle() - width1 / 2 + width1 + kHairpinMargin;
  columns.right = atLast == Dynamic::kNone ? last.right : last.Middle() - width2 / 2 - 1 - kHairpinMargin;
  return columns;
}

QRect StampHairpin(MarkInk& ink, Hairpin kind, int left, int right, int middleRow, HairpinPiece piece) {
  MarkInk box([&ink](int x, int y) { ink.Dot(x, y); });
  // Besides leaving nothing to draw, right == left would divide by zero in t below.
  if ((kind != Hairpin::kCrescendo && kind != Hairpin::kDiminuendo) || right <= left) return {};
  // The half-opening (rows from the middle to each line) at either end.
  const double full = kHairpinOpening / 2.0;
  double atStart = 0;
  double atEnd = full;
  // A crescendo's offsets run 0 to 4 whole, 0 to 2 up to the staff's end and 2 to 4 after it, so
  // both pieces meet the break equally open.
  if (piece == HairpinPiece::kFromStart) atEnd = full / 2;
  if (piece == HairpinPiece::kToEnd) atStart = full / 2;
  if (kind == Hairpin::kDiminuendo) {
    // The same wedge the other way round: wide where a crescendo is narrow.
    const double wideStart = piece == HairpinPiece::kToEnd ? full / 2 : full;
    const double narrowEnd = piece == HairpinPiece::kFromStart ? full / 2 : 0;
    atStart = wideStart;
    atEnd = narrowEnd;
  }
  // -1 means no column before: the first one has nothing to join to.
  int lastOffset = -1;
  for (int x = left; x <= right; ++x) {
    const double t = static_cast<double>(x - left) / (right - left);
    const int offset = static_cast<int>(std::lround(atStart + (atEnd - atStart) * t));
    box.Dot(x, middleRow - offset);
    box.Dot(x, middleRow + offset);
    // Joined up where the lines step by more than a row.
    if (lastOffset >= 0) {
      // Offsets 0, 2, 4 over three columns leave rows 1 and 3 empty; they are filled in the later
      // column of each step.
      for (int o = std::min(offset, lastOffset) + 1; o < std::max(offset, lastOffset); ++o) {
        box.Dot(x, middleRow - o);
        box.Dot(x, middleRow + o);
      }
    }
    lastOffset = offset;
  }
  return box.Inked();
}

}  // namespace pentara
