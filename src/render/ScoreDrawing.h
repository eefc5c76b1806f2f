// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a list of events onto the page, each with the stamping rules of entry:
// opening a score, and every later redraw from the event list.
#include <QImage>
#include <array>
#include <functional>
#include <vector>

#include "model/EntryState.h"
#include "model/Result.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"
#include "render/GlyphBuffers.h"
#include "render/StaffPage.h"

namespace pentara {

// The glyph pictures of one drawing, each file read at most once: a 5000-event
// score would otherwise read 5000 files.
class GlyphCache {
 public:
  // Loads a data-folder picture by file name, or says why it cannot (the
  // loader tells the user).
  using Loader = std::function<Result<QImage>(const char* file)>;
  explicit GlyphCache(Loader loader) : loader_(std::move(loader)) {}

  // The glyph of a note (NoteGlyphFiles index) or a rest (RestGlyphFiles index);
  // null when it cannot be loaded.
  const QImage* NoteGlyph(int index);
  const QImage* RestGlyph(int index);

 private:
  const QImage* Get(QImage& slot, const char* file);
  Loader loader_;
  std::array<QImage, 10> notes_;
  std::array<QImage, 5> rests_;
};

// Appends each event to the store and stamps it at the cursor. Stops at the first
// event whose glyph cannot be loaded; returns how many events were drawn.
int DrawScoreEvents(StaffPage& page, ScoreEventStore& store, EntryState& entry, GlyphBuffers& glyphs,
                    const std::vector<ScoreFields>& events, GlyphCache& glyphCache);

}  // namespace pentara
