// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How loud an entered or clicked note sounds on its own: as loud as the same
// note sounds in the playback and the MIDI file, so that the three agree.
#include "model/EventSequence.h"
#include "model/ScoreProperties.h"

namespace pentara {

// The velocity the playback gives event `event` (0 is the first): its dynamic
// mark or the one in force before it, its hairpin and accent, or else the
// properties' velocity (mezzo forte when they state none). An event outside the
// sequence takes the properties' velocity.
int PreviewVelocity(const EventSequence& events, const ScoreProperties& properties, int event);

}  // namespace pentara
