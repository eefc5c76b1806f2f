// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/EntryState.h"
#include "model/ScoreEventStore.h"
#include "render/GlyphBuffers.h"
#include "render/StaffPage.h"

namespace pentara {

// "Inserisci Pausa": appends a rest of the selected value (unless a file is being
// read, entry.Loading -1) and stamps glyphs.RestGlyph at the cursor at
// entry.CurrentRestOffset. Returns false, changing nothing, when the score is full.
bool InsertRest(ScoreEventStore& store, StaffPage& page, const EntryState& entry, const GlyphBuffers& glyphs);

// "Cancella nota": wipes the last event's glyph from the page and removes it.
void DeleteLastEvent(ScoreEventStore& store, StaffPage& page, const GlyphBuffers& glyphs);

}  // namespace pentara
