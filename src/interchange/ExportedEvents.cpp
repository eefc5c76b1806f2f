// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/ExportedEvents.h"

#include "model/MusicTables.h"

namespace pentara {

namespace {

// Filters a score for export by event key and duration. The constructor views the store directly
// when every event passes; otherwise it copies the passing ones, with their extras, and views the
// copy.
bool IsExported(const ScoreEvent& e) { return IsValidEventKey(e.EventKey) && IsValidDuration(e.EventDuration); }

}  // namespace

ExportedEvents::ExportedEvents(const ScoreEventStore& store) {
  bool all = true;
  for (int i = 1; i <= store.EventCount() && all; ++i) all = IsExported(store[i]);
  if (all) {
    sequence_.emplace(store);
    return;
  }
  kept_.reserve(static_cast<size_t>(store.EventCount()));
  for (int i = 1; i <= store.EventCount(); ++i) {
    const ScoreEvent& e = store[i];
    if (!IsExported(e)) continue;
    kept_.emplace_back(e.EventKey, e.EventDuration, e.EventSharp, e.EventOffset, e.EventSharpOffset, e.EventGlyph,
                       e.Extras);
  }
  // Built last, since growing kept_ afterwards could move the fields being viewed.
  sequence_.emplace(kept_);
}

}  // namespace pentara
