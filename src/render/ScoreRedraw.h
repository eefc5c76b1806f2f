// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Redraws the page from the event list after a change anywhere in the score: the
// page then shows, pixel for pixel, what entering the events one by one from an
// empty score shows.
#include <QImage>
#include <vector>

#include "model/EntryState.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"
#include "render/GlyphBuffers.h"
#include "render/ScoreDrawing.h"
#include "render/StaffPage.h"

namespace pentara {

// A clean page as New leaves it, the priming stamp, then every event of the store
// stamped in order with the entry rules; the placements of all events are written
// again; events that do not fit a page begin the next one, as in entry. The
// scroll value is left as it was. `firstChanged` is the first event that differs
// from the page as drawn before (the whole page is drawn again all the same).
// Returns false when a glyph could not be loaded: the events from there on stay
// in the store, undrawn.
bool RedrawScore(StaffPage& page, ScoreEventStore& store, EntryState& entry, GlyphBuffers& glyphs,
                 const QImage& staffPicture, GlyphCache& glyphCache, int firstChanged = 1);

}  // namespace pentara
