// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The velocities of an imported melody as dynamic marks: where the velocity
// changes to that of another mark (pp 33, p 49, mp 64, mf 80, f 96, ff 112, the
// nearest), the note gets that mark, and the first note gets its own when the
// velocities change at all. A melody played at one velocity gets no mark.
#include <cstdint>
#include <vector>

#include "model/EventExtras.h"
#include "model/ScoreFile.h"

struct smf_struct;

namespace pentara {

struct TimedVelocity {
  int64_t tick = 0;
  int velocity = 0;
};

// The dynamic mark nearest a velocity (1..127); of two as near, the softer.
Dynamic NearestDynamic(int velocity);

// The Note On velocities of one track (1-based) and channel of a file, in order.
std::vector<TimedVelocity> ReadNoteVelocities(smf_struct* smf, int track, int channel);

// Puts the marks on the notes of `events` (played from tick 0 at
// `ticksPerQuarter`) whose onsets the velocities fall on, within a sixteenth;
// of notes struck together, the loudest counts.
void AttachMidiDynamics(std::vector<ScoreFields>& events, const std::vector<TimedVelocity>& velocities,
                        int ticksPerQuarter);

}  // namespace pentara
