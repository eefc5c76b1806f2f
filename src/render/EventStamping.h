// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stamps one event of the score at the cursor with everything the score around
// it adds: accidental, ledger lines, dot, the tie from the note before, the
// triplet bracket it closes and the bar line after it. Entry, opening and every
// redraw stamp through here, so the page shows the same pixels whichever way the
// events came.
#include "model/EntryState.h"
#include "model/ScoreEventStore.h"
#include "render/EventContext.h"
#include "render/GlyphBuffers.h"
#include "render/MarkRoom.h"
#include "render/StaffLines.h"
#include "render/StaffPage.h"

namespace pentara {

inline constexpr int kStaffEndX = 720;    // the last column of the staff lines
inline constexpr int kThickBarWidth = 3;  // the thick line of the final bar line

// Event n of the store (the last one, just appended) at the cursor: a note with
// glyphs.NoteGlyph, placed by its pitch and spelling; a rest with
// glyphs.RestGlyph at entry.CurrentRestOffset. A final bar line standing after
// the event before becomes a thin one first. Writes the event's placement.
void StampEvent(StaffPage& page, ScoreEventStore& store, int n, const GlyphBuffers& glyphs, const EntryState& entry,
                const EventContext& context);

// Takes the page's header (clef, key, time signature, title room) from the
// store's properties; with no event drawn yet a cursor in the title's room goes
// down to the first staff. The staff spacing comes from room when given, and
// otherwise stays as the page has it.
void PrepareStaffHeader(StaffPage& page, const ScoreEventStore& store, const GlyphBuffers& glyphs,
                        const MarkRoom* room = nullptr);

// Wipes everything event n put on the page (the page keeps the rest).
void EraseEventStamp(StaffPage& page, int n);

// Makes the bar line after event n the final one (thin and thick) or a thin one.
void SetBarLineKind(StaffPage& page, int n, bool final);

}  // namespace pentara
