// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ScoreDrawing.h"

#include "model/Flags.h"
#include "model/MusicTables.h"
#include "render/EventContext.h"
#include "render/EventStamping.h"
#include "render/ScoreMarks.h"
#include "render/StaffRule.h"

namespace pentara {

const QImage* GlyphCache::Get(QImage& slot, const char* file) {
  if (slot.isNull()) {
    Result<QImage> loaded = loader_(file);
    if (!loaded) return nullptr;
    slot = loaded.take();
  }
  return &slot;
}

const QImage* GlyphCache::NoteGlyph(int index) {
  if (index < 0 || index >= static_cast<int>(notes_.size())) return nullptr;
  return Get(notes_[static_cast<size_t>(index)], NoteGlyphFiles[static_cast<size_t>(index)]);
}

const QImage* GlyphCache::RestGlyph(int index) {
  if (index < 0 || index >= static_cast<int>(rests_.size())) return nullptr;
  return Get(rests_[static_cast<size_t>(index)], RestGlyphFiles[static_cast<size_t>(index)]);
}

int DrawScoreEvents(StaffPage& page, ScoreEventStore& store, EntryState& entry, GlyphBuffers& glyphs,
                    const std::vector<ScoreFields>& events, GlyphCache& glyphCache) {
  int drawn = 0;
  // The rest glyphs are stamped here, not through rest insertion; the flag stays
  // on while the events are drawn for whoever watches it.
  entry.Loading = kFlagOn;
  // The marks that depend on the score around each event, for the whole score at once.
  const int before = store.EventCount();
  std::vector<ScoreFields> all;
  all.reserve(static_cast<size_t>(before) + events.size());
  for (int i = 1; i <= before; ++i) {
    const ScoreEvent& e = store[i];
    all.emplace_back(e.EventKey, e.EventDuration, e.EventSharp, e.EventOffset, e.EventSharpOffset, e.EventGlyph,
                     e.Extras);
  }
  all.insert(all.end(), events.begin(), events.end());
  const EventSequence sequence(all);
  const std::vector<EventContext> contexts = EventContexts(sequence, store.Properties);
  // The staves stand as far apart as the marks of the whole score need.
  const MarkRoom room = RoomForMarks(sequence);
  PrepareStaffHeader(page, store, glyphs, &room);
  for (const ScoreFields& f : events) {
    const bool rest = f[0] == 0;
    // A note is drawn by its pitch and spelling, whatever glyph its line names.
    const QImage* glyph =
        rest ? glyphCache.RestGlyph(f[5]) : glyphCache.NoteGlyph(PlaceNote(f[0], f[1], f.extras).glyph);
    if (!glyph || !store.AppendFields(f)) break;
    entry.CurrentSharp = f[2];
    entry.CurrentSharpOffset = f[4];
    entry.CurrentNoteOffset = f[3];
    if (rest) {
      glyphs.RestGlyph = *glyph;
      entry.CurrentRestOffset = f[3];
    } else {
      glyphs.NoteGlyph = *glyph;
    }
    StampEvent(page, store, store.EventCount(), glyphs, entry, contexts[static_cast<size_t>(before + drawn)]);
    ++drawn;
  }
  DrawScoreMarks(page, store, room);
  entry.Loading = kFlagOff;
  return drawn;
}

}  // namespace pentara
