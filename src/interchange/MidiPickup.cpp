// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MidiPickup.h"

#include <algorithm>

namespace pentara {

namespace {

// The sixteenth nearest to `tick`, halves up.
int64_t NearestSixteenth(int64_t tick, int ticksPerQuarter) {
  // This is tick * 4 / ticksPerQuarter + 1/2 in whole numbers. At 480, tick 59 gives 952 / 960 = 0
  // and tick 60 gives 1.
  return (tick * 8 + ticksPerQuarter) / (2 * static_cast<int64_t>(ticksPerQuarter));
}

}  // namespace

std::optional<MidiPickup> FindMidiPickup(const std::vector<TimedNote>& notes, int ticksPerQuarter, Fraction barLength) {
  if (notes.empty() || ticksPerQuarter <= 0 || barLength <= Fraction(0)) return std::nullopt;
  const Fraction barSixteenths = barLength * Fraction(16);
  // The remainder below needs a bar of whole sixteenths.
  if (barSixteenths.den() != 1) return std::nullopt;
  const int64_t bar = barSixteenths.num();
  int64_t firstTick = notes.front().start;
  int64_t lastTick = notes.front().end;
  for (const TimedNote& n : notes) {
    firstTick = std::min(firstTick, n.start);
    lastTick = std::max(lastTick, n.end);
  }
  const int64_t first = NearestSixteenth(firstTick, ticksPerQuarter);
  const int64_t last = NearestSixteenth(lastTick, ticksPerQuarter);
  // In 4/4 (bar 16), a first onset at 12 and a last end at 60 pass, as 60 % 16 = 12. The pickup is
  // then 4/16 long, and at 480 ticks per quarter 1440 ticks are left out.
  if (first <= 0 || first >= bar || last <= bar || last % bar != first) return std::nullopt;
  MidiPickup pickup;
  pickup.leadingTicks = first * ticksPerQuarter / 4;
  pickup.length = Fraction(bar - first, 16);
  return pickup;
}

}  // namespace pentara
