// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/TieSplitting.h"

#include <optional>

namespace pentara {

namespace {

Fraction PieceLength(const TiedPiece& p) {
  Fraction length(int64_t{1} << p.duration, 16);
  return p.dots > 0 ? length * Fraction(3, 2) : length;
}

// The written values, longest first: dotted whole, whole, dotted half, ...
std::vector<TiedPiece> ValuesLongestFirst() {
  std::vector<TiedPiece> values;
  for (int d = 4; d >= 0; --d) {
    values.push_back({d, 1});
    values.push_back({d, 0});
  }
  return values;
}

// The plain or dotted value of exactly `length`, if there is one.
std::optional<TiedPiece> ValueOf(Fraction length) {
  for (const TiedPiece& p : ValuesLongestFirst()) {
    if (PieceLength(p) == length) return p;
  }
  return std::nullopt;
}

// Written values that add up to `length`, longest first; false when the
// sixteenths do not reach it exactly.
bool FillWith(Fraction length, std::vector<TiedPiece>& pieces) {
  static const std::vector<TiedPiece> kValues = ValuesLongestFirst();
  while (length > Fraction(0)) {
    bool placed = false;
    for (const TiedPiece& p : kValues) {
      if (PieceLength(p) <= length) {
        pieces.push_back(p);
        length -= PieceLength(p);
        placed = true;
        break;
      }
    }
    if (!placed) return false;
  }
  return true;
}

}  // namespace

std::vector<TiedPiece> SplitIntoTiedPieces(Fraction length, Fraction roomInBar, Fraction barLength) {
  const std::optional<TiedPiece> whole = ValueOf(length);
  auto unsplit = [&whole]() { return whole ? std::vector<TiedPiece>{*whole} : std::vector<TiedPiece>{}; };
  if (length <= Fraction(0) || barLength <= Fraction(0) || roomInBar <= Fraction(0) || length <= roomInBar) {
    return unsplit();
  }
  std::vector<TiedPiece> pieces;
  Fraction left = length;
  Fraction room = roomInBar;
  while (left > Fraction(0)) {
    const Fraction chunk = left < room ? left : room;
    if (!FillWith(chunk, pieces)) return unsplit();
    left -= chunk;
    room = barLength;
  }
  return pieces;
}

}  // namespace pentara
