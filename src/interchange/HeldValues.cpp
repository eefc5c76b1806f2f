// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/HeldValues.h"

#include <algorithm>
#include <array>

#include "model/EventExtras.h"
#include "model/NoteValue.h"

namespace pentara {

namespace {

// Every held value is a whole number of 1/96 of a whole note.
constexpr int64_t kUnitsPerWhole = 96;

// One held value with its length in 1/96 units: a dotted whole is 144, a triplet eighth 8.
struct Coin {
  int units;
  HeldValue value;
};

// Largest first.
constexpr std::array<Coin, 15> kCoins = {{
    {144, {4, 1, 0}},
    {96, {4, 0, 0}},
    {72, {3, 1, 0}},
    {64, {4, 0, 3}},
    {48, {3, 0, 0}},
    {36, {2, 1, 0}},
    {32, {3, 0, 3}},
    {24, {2, 0, 0}},
    {18, {1, 1, 0}},
    {16, {2, 0, 3}},
    {12, {1, 0, 0}},
    {9, {0, 1, 0}},
    {8, {1, 0, 3}},
    {6, {0, 0, 0}},
    {4, {0, 0, 3}},
}};

// Costs of the fewest pieces for 0..kTable units: pieces * 16 + triplet pieces.
constexpr int kTable = 240;
// Far above any real cost: 240 units in pieces of at least 4 make at most 60 pieces, or 1020.
constexpr int kImpossible = 1 << 20;

// For n units, coin[n] is the index of one piece of the best split; the rest of the split is found
// at n minus that piece's units. It is -1 where no split exists.
struct SplitTable {
  std::array<int, kTable + 1> cost{};
  std::array<int16_t, kTable + 1> coin{};
};

// Fills the table upwards, so the best split of every smaller remainder is known. Only a strictly
// lower cost replaces an entry, so ties keep the larger coin: 30 units become 24 + 6, not 18 + 12.
SplitTable MakeTable() {
  SplitTable t;
  t.cost.fill(kImpossible);
  t.coin.fill(-1);
  t.cost[0] = 0;
  for (int n = 1; n <= kTable; ++n) {
    for (size_t c = 0; c < kCoins.size(); ++c) {
      const int u = kCoins[c].units;
      if (u > n || t.cost[static_cast<size_t>(n - u)] >= kImpossible) continue;
      const int cost = t.cost[static_cast<size_t>(n - u)] + 16 + (kCoins[c].value.tuplet ? 1 : 0);
      if (cost < t.cost[static_cast<size_t>(n)]) {
        t.cost[static_cast<size_t>(n)] = cost;
        t.coin[static_cast<size_t>(n)] = static_cast<int16_t>(c);
      }
    }
  }
  return t;
}

const SplitTable& Table() {
  static const SplitTable table = MakeTable();
  return table;
}

}  // namespace

Fraction HeldValue::Length() const {
  EventExtras extras;
  extras.dots = dots;
  extras.tuplet = tuplet;
  return EventLength(duration, extras);
}

// Compares exact fractions, without rounding: 1/12 is 8/96, a triplet eighth, while 5/16 (30/96)
// matches no coin.
std::optional<HeldValue> SingleHeldValue(Fraction length) {
  for (const Coin& c : kCoins)
    if (Fraction(c.units, kUnitsPerWhole) == length) return c.value;
  return std::nullopt;
}

std::optional<HeldValue> PlainOrDottedValue(Fraction length) {
  const std::optional<HeldValue> v = SingleHeldValue(length);
  if (v && v->tuplet == 0) return v;
  return std::nullopt;
}

// Works in whole units of 1/96: 5/4 is 120 units and becomes 96 + 24, a whole and a quarter. Zero
// and negative lengths give no pieces and are not marked as rounded.
HeldPieces SplitIntoHeldValues(Fraction length) {
  HeldPieces result;
  if (length <= Fraction(0)) return result;
  const Fraction scaled = length * Fraction(kUnitsPerWhole);
  int64_t units = scaled.Scaled(1);
  if (Fraction(units) != scaled) {
    // Not a sum of values: to the nearest sixteenth, one sixteenth at least.
    result.rounded = true;
    units = std::max<int64_t>(1, (length * Fraction(16)).Scaled(1)) * (kUnitsPerWhole / 16);
  }
  // Whole notes first while the rest is beyond the table; then the table.
  const SplitTable& t = Table();
  const int64_t whole = kUnitsPerWhole;
  // Keeps every later table index within 0..240: 300 units give one whole note and leave 204.
  while (units > kTable) {
    result.pieces.push_back({4, 0, 0});
    units -= whole;
  }
  const bool afterWholes = !result.pieces.empty();
  const auto holdable = [&](int64_t n) {
    if (n == 0) return afterWholes;
    return n > 0 && n <= kTable && t.cost[static_cast<size_t>(n)] < kImpossible;
  };
  // Some small multiples of 1/96 have no split: 7 units is 1.17 sixteenths, so it becomes one
  // sixteenth, 6 units.
  if (!holdable(units)) {
    // A whole number of sixteenths always is.
    result.rounded = true;
    const int64_t sixteenths = (Fraction(units, kUnitsPerWhole) * Fraction(16)).Scaled(1);
    units = std::max<int64_t>(afterWholes ? 0 : 1, sixteenths) * (kUnitsPerWhole / 16);
  }
  std::vector<HeldValue> rest;
  // Each remainder of a reachable count is itself reachable, so the walk ends at exactly zero and
  // never meets a -1.
  while (units > 0) {
    const Coin& c = kCoins[static_cast<size_t>(t.coin[static_cast<size_t>(units)])];
    rest.push_back(c.value);
    units -= c.units;
  }
  // Largest first.
  std::stable_sort(rest.begin(), rest.end(),
                   [](const HeldValue& a, const HeldValue& b) { return b.Length() < a.Length(); });
  result.pieces.insert(result.pieces.end(), rest.begin(), rest.end());
  return result;
}

}  // namespace pentara
