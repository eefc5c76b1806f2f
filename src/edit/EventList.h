// SPDX-License-Identifier: GPL-3.0-or-later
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

inline bool IsRestFields(const ScoreFields& f) { return f[0] == 0; }

}  // namespace pentara
