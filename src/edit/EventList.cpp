// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/EventList.h"

#include "model/MusicTables.h"

namespace pentara {

// Copies score events from the store to a list and back, counting from 1 in the store and from 0
// in the list.
ScoreFields FieldsOf(const ScoreEvent& e) {
  ScoreFields f{e.EventKey, e.EventDuration, e.EventSharp, e.EventOffset, e.EventSharpOffset, e.EventGlyph};
  f.extras = e.Extras;
  return f;
}

EventList EventsOf(const ScoreEventStore& store) {
  EventList events;
  events.reserve(static_cast<size_t>(store.EventCount()));
  for (int i = 1; i <= store.EventCount(); ++i) events.push_back(FieldsOf(store[i]));
  return events;
}

void SetEvents(ScoreEventStore& store, const EventList& events) {
  store.ClearEvents();
  for (const ScoreFields& f : events) {
    // A refused append ends the copy, so the rest of the list is not stored.
    if (!store.AppendFields(f)) break;
  }
}

}  // namespace pentara
