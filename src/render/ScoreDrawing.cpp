// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ScoreDrawing.h"

#include "model/Flags.h"
#include "model/MusicTables.h"
#include "render/NoteStamping.h"
#include "render/RestsAndDeletion.h"

namespace pentara {

const QImage* GlyphCache::Get(QImage& slot, const char* file) {
  if (slot.isNull() && !loader_(file, &slot)) return nullptr;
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
  // Rest insertion only draws while this is on: the rest is appended here.
  entry.Loading = kFlagOn;
  for (const ScoreFields& f : events) {
    const bool rest = f[0] == 0;
    const QImage* glyph = rest ? glyphCache.RestGlyph(f[5]) : glyphCache.NoteGlyph(f[5]);
    if (!glyph || !store.AppendFields(f)) break;
    entry.CurrentSharp = f[2];
    entry.CurrentSharpOffset = f[4];
    entry.CurrentNoteOffset = f[3];
    if (rest) {
      glyphs.RestGlyph = *glyph;
      entry.CurrentRestOffset = f[3];
      InsertRest(store, page, entry, glyphs);
    } else {
      glyphs.NoteGlyph = *glyph;
      StampNote(page, store[store.EventCount()], glyphs, entry);
    }
    ++drawn;
  }
  entry.Loading = kFlagOff;
  return drawn;
}

}  // namespace pentara
