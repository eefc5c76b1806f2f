// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dynamics under the staff: the marks pp .. ff in the built-in bold letters, and
// the hairpins (crescendo and diminuendo wedges) over a passage.
#include <QRect>
#include <string_view>
#include <vector>

#include "model/EventExtras.h"
#include "render/MarkInk.h"

namespace pentara {

// The letters of a mark: "pp", "p", "mp", "mf", "f", "ff"; "" for none.
std::string_view DynamicLetters(Dynamic dynamic);
int DynamicWidth(Dynamic dynamic);
// Draws the mark with the top of its letters at top (the top of an f; MarkFont's
// rows), centred on the column centre; returns the ink's box.
QRect StampDynamic(MarkInk& ink, Dynamic dynamic, int centre, int top);
// The same with the letters' first column at left.
QRect StampDynamicFrom(MarkInk& ink, Dynamic dynamic, int left, int top);
// The first columns of a staff's dynamics, each centred on its note's column
// (centres, left to right) or pushed right until it clears the one before by
// kDynamicGap columns: close notes never get overlapping marks.
inline constexpr int kDynamicGap = 3;
std::vector<int> PlaceDynamics(const std::vector<Dynamic>& dynamics, const std::vector<int>& centres);

// The row through the middle of the letters' x-height, where a hairpin beside
// them has its point.
inline int DynamicMiddleRow(int top) { return top + 5; }

// A hairpin's opening at its wide end, in rows (its two lines 8 rows apart).
inline constexpr int kHairpinOpening = 8;

// One staff's piece of a hairpin: the whole of it, or, across a staff wrap, the
// piece that runs off the end of the staff (kFromStart) and the one that goes on
// at the start of the next (kToEnd). Where it is broken the wedge is half open.
enum class HairpinPiece { kWhole, kFromStart, kToEnd };

// The columns of a hairpin from the note it begins at to the note it ends at:
// from the first head's left column, or kHairpinMargin past the mark under it,
// to the last head's right column, or kHairpinMargin short of the mark under it.
inline constexpr int kHairpinMargin = 3;
struct HairpinColumns {
  int left = 0;
  int right = 0;
};
HairpinColumns HairpinBetween(const NoteHeadPlace& first, Dynamic atFirst, const NoteHeadPlace& last, Dynamic atLast);

// Draws the wedge from column left to right around middleRow: a crescendo opens
// towards the right, a diminuendo closes. Returns the ink's box (nothing for
// kNone and kEnd).
QRect StampHairpin(MarkInk& ink, Hairpin kind, int left, int right, int middleRow,
                   HairpinPiece piece = HairpinPiece::kWhole);

}  // namespace pentara
