// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/EntryState.h"
#include "model/ScoreEvent.h"
#include "render/GlyphBuffers.h"
#include "render/StaffPage.h"

namespace pentara {

// Draws the note in glyphs.NoteGlyph at the cursor (with the sharp before it when
// entry.CurrentSharp is 1), advances the cursor and writes placement's EventX,
// EventLineTop and EventNoteOffset. A note that does not fit the page begins the next one.
void StampNote(StaffPage& page, ScoreEvent& placement, const GlyphBuffers& glyphs, const EntryState& entry);

// Wipes the area of the priming stamp and puts the cursor at x 40, Advance 0.
void ClearStartArea(StaffPage& page, const GlyphBuffers& glyphs, const EntryState& entry);

}  // namespace pentara
