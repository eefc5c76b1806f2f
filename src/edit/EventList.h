#pragma once
// The score's events as a plain list of their six stored fields, and the fields
// of a note or a rest as entry builds them from the key tables.
#include <vector>

#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"

namespace pentara {

using EventList = std::vector<ScoreFields>;

ScoreFields FieldsOf(const ScoreEvent& event);
// Events 1..EventCount in order.
EventList EventsOf(const ScoreEventStore& store);
// Replaces the store's events with the list (at most the store's capacity). The
// placements of the entries are left as they were: the page redraw writes them.
void SetEvents(ScoreEventStore& store, const EventList& events);

// A note of key 1..36 and duration index 0..4, with the sharp, offsets and glyph
// that entering it on the piano gives.
ScoreFields NoteFields(int key, int duration);
// A rest of duration index 0..4 as "Inserisci Pausa" stores it.
ScoreFields RestFields(int duration);

inline bool IsRestFields(const ScoreFields& f) { return f[0] == 0; }

}  // namespace pentara
