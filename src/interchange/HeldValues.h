// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lengths one event can hold (five plain values, each dotted, each as a
// triplet member) and how any other length is written as tied pieces of them,
// for readers of formats whose lengths are free fractions.
#include <cstdint>
#include <optional>
#include <vector>

#include "model/Fraction.h"

namespace pentara {

struct HeldValue {
  int duration = 0;   // duration index 0..4
  int8_t dots = 0;    // 0 or 1
  int8_t tuplet = 0;  // 0 or 3
  Fraction Length() const;
  bool operator==(const HeldValue&) const = default;
};

// The one value of exactly `length` whole notes, if there is one. Plain,
// dotted and triplet lengths never coincide, so there is at most one.
std::optional<HeldValue> SingleHeldValue(Fraction length);

// The plain or dotted value (no triplet) of exactly `length`, if there is one.
std::optional<HeldValue> PlainOrDottedValue(Fraction length);

struct HeldPieces {
  std::vector<HeldValue> pieces;  // largest first; empty for a zero length
  bool rounded = false;           // the length was not a sum of values and was rounded
};

// The fewest values that add up to `length` (plain and dotted ones preferred to
// triplet members among equally few). A length that no values add up to is
// rounded to the nearest sixteenth; a positive length never becomes zero.
HeldPieces SplitIntoHeldValues(Fraction length);

}  // namespace pentara
