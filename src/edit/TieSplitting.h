// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A note longer than the rest of its bar is written as tied notes: the first
// fills the bar, the next ones go on in the following bars. Playback and the
// exports still take the pieces as one note.
#include <cstdint>
#include <vector>

#include "model/Fraction.h"

namespace pentara {

struct TiedPiece {
  int duration = 0;  // duration index 0..4, sixteenth..whole
  int8_t dots = 0;   // 0 or 1
  bool operator==(const TiedPiece&) const = default;
};

// The pieces, in order, that a value of `length` (whole notes) entered with
// `roomInBar` left before the next bar line takes, each bar after that being
// `barLength` long. Within a bar the longest written value comes first. All
// but the last piece are tied to the next. A value that fits, a score without a
// metre (barLength zero) or a length that no plain or dotted value can write
// out (a triplet) gives one piece, the value itself, or none when it is not a
// plain or dotted value either.
std::vector<TiedPiece> SplitIntoTiedPieces(Fraction length, Fraction roomInBar, Fraction barLength);

}  // namespace pentara
