// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/ExportedEvents.h"

#include "model/MusicTables.h"

namespace pentara {

std::vector<ScoreFields> ExportedEvents(const ScoreEventStore& store) {
  std::vector<ScoreFields> events;
  events.reserve(static_cast<size_t>(store.EventCount()));
  for (int i = 1; i <= store.EventCount(); ++i) {
    const ScoreEvent& e = store[i];
    if (!IsValidEventKey(e.EventKey) || !IsValidDuration(e.EventDuration)) continue;
    events.emplace_back(e.EventKey, e.EventDuration, e.EventSharp, e.EventOffset, e.EventSharpOffset, e.EventGlyph,
                        e.Extras);
  }
  return events;
}

}  // namespace pentara
