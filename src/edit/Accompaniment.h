// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Riproduzione ▸ Accompagnamento": each chord symbol of the score played as a
// block chord, from its note until the next symbol (or the end of the pass),
// on a channel of its own under the melody. The chord's notes lie from the root
// in the octave below middle C, with the bass (the root, or the note after
// "/") an octave lower still; it sounds a little softer than the melody.
#include "model/EventSequence.h"
#include "model/PlaybackSchedule.h"

namespace pentara {

// The velocity of the accompaniment against the melody's.
int AccompanimentVelocity(int melodyVelocity);

// Sets the plan's accompaniment from the chord symbols of `events`, the
// sequence the plan was made from. A passage that starts inside a chord's span
// starts with that chord; symbols that cannot be read are left silent.
void AddAccompaniment(PlaybackPlan& plan, const EventSequence& events);

}  // namespace pentara
