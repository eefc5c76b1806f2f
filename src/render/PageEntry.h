// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page side of entering a note, shared by the editor and everything else that
// puts notes on a page the way a key click does.
#include <QImage>

#include "model/EntryState.h"
#include "model/ScoreEventStore.h"
#include "render/GlyphBuffers.h"
#include "render/StaffPage.h"

namespace pentara {

// Note offset of the priming stamp that start-up and New make and wipe again.
inline constexpr int16_t kPrimingNoteOffset = 33;

// A clean first page of the staff picture with the cursor at the start of its
// first staff; every later page is gone.
void ResetPageToStart(StaffPage& page, const QImage& staffPicture);

// The priming stamp at the start of the first staff and its wipe: the cursor ends
// at the band start with nothing drawn. The stamp has no sharp.
void PrimeStartArea(StaffPage& page, ScoreEventStore& store, const GlyphBuffers& glyphs, EntryState& entry);

// A key click's page work: the overflow test and scroll-follow, the entry state
// taken from the key, the note appended and noteGlyph stamped at the cursor. The
// caller has checked that the page and the store take the note; returns false,
// changing nothing stored, when the store is full all the same.
bool EnterNoteOnPage(ScoreEventStore& store, StaffPage& page, EntryState& entry, GlyphBuffers& glyphs, int key,
                     QImage noteGlyph);

}  // namespace pentara
