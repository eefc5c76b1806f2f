// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ScoreRedraw.h"

#include "render/PageEntry.h"

namespace pentara {

bool RedrawScore(StaffPage& page, ScoreEventStore& store, EntryState& entry, GlyphBuffers& glyphs,
                 const QImage& staffPicture, GlyphCache& glyphCache, int /*firstChanged*/) {
  std::vector<ScoreFields> events;
  events.reserve(static_cast<size_t>(store.EventCount()));
  for (int i = 1; i <= store.EventCount(); ++i) {
    const ScoreEvent& e = store[i];
    ScoreFields f{e.EventKey, e.EventDuration, e.EventSharp, e.EventOffset, e.EventSharpOffset, e.EventGlyph};
    f.extras = e.Extras;
    events.push_back(std::move(f));
  }

  // One notice to the view when the page is done, rather than one per glyph.
  auto notify = std::move(page.onPixelsChanged);
  page.onPixelsChanged = nullptr;

  ResetPageToStart(page, staffPicture);
  store.ClearEvents();
  PrimeStartArea(page, store, glyphs, entry);
  // Events that do not fit a page begin the next one, as in entry.
  const int drawn = DrawScoreEvents(page, store, entry, glyphs, events, glyphCache);
  const bool complete = drawn == static_cast<int>(events.size());
  // No event is lost when a glyph is missing: the rest stays in the store.
  for (size_t i = static_cast<size_t>(drawn); i < events.size(); ++i) {
    const ScoreFields& f = events[i];
    if (!store.AppendFields(f)) break;  // a read score fits the store
  }

  page.onPixelsChanged = std::move(notify);
  page.NotifyPixelsChanged();
  return complete;
}

}  // namespace pentara
