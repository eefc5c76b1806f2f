// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An upbeat in a MIDI file. A file written with full bars has a tune that
// begins with an upbeat open with rests, and its last bar holds only as long
// as those rests: the upbeat and the last bar make one bar together. Such a
// melody is read as a pickup bar of the upbeat's length, the rests left out.
#include <cstdint>
#include <optional>
#include <vector>

#include "interchange/MelodyReduction.h"
#include "model/Fraction.h"

namespace pentara {

struct MidiPickup {
  int64_t leadingTicks = 0;  // the rests before the upbeat, left out
  Fraction length;           // of the pickup bar, shorter than a bar
};

// Judged on the sixteenths nearest to the first onset and the last end, at
// `ticksPerQuarter`, with bars of `barLength` whole notes (none when zero): a
// first onset inside the first bar, after its start, and a last end that far
// into a bar after the first.
std::optional<MidiPickup> FindMidiPickup(const std::vector<TimedNote>& notes, int ticksPerQuarter, Fraction barLength);

}  // namespace pentara
