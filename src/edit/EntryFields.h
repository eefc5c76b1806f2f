// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The events that entering one note or rest puts into the score: its value with
// the dot and triplet chosen, the spelling the key signature gives a black key,
// and, when it is longer than what is left of its bar, the tied notes that fill
// the bar and go on in the next ones.
#include "edit/EventList.h"
#include "model/EventExtras.h"
#include "model/Fraction.h"
#include "model/ScoreProperties.h"

namespace pentara {

// What the "Punto", "Legatura" and "Terzina" toggles add to an entered event.
struct RhythmToggles {
  bool dot = false;
  bool tie = false;
  bool triplet = false;
  bool operator==(const RhythmToggles&) const = default;
};

// Sets the spelling of a note of `key` to the one the key of `keyFifths` gives
// (flats in flat keys); a note spelled as the default is left unspelled.
void SpellByKey(EventExtras& extras, int key, int keyFifths);

// What is left of the bar after the last of `events` under `properties`; zero
// without a metre. A score that ends on a bar line has a whole bar left (or the
// pickup, when it is empty).
Fraction RoomInLastBar(const EventList& events, const ScoreProperties& properties);

// The events a note of `key` (0: a rest) of duration index `duration`, entered
// after `events`, becomes: one event, or, for a note, tied notes across the bar
// lines. `toggles.tie` ties the last of them to the note that follows.
EventList EnteredEvents(int key, int duration, const RhythmToggles& toggles, const EventList& events,
                        const ScoreProperties& properties);

}  // namespace pentara
