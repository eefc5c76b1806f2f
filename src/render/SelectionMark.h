// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The selected event on the page: its glyph drawn blue instead of black on the
// visible layer only, like the play marker, so that the marker-free layer keeps
// the page as drawn and wipes the mark again. Also finds the event whose glyph
// lies under a point of the page.
#include <QRect>
#include <QSize>
#include <vector>

#include "model/ScoreEvent.h"
#include "model/ScoreEventStore.h"
#include "render/ScoreDrawing.h"
#include "render/StaffPage.h"

namespace pentara {

constexpr int kSelectionColor = 0x0000FF;  // blue

// Where an event's glyphs stand on the page: the note or rest glyph, and for a
// note with a sharp the sharp before it. Empty when the glyph cannot be loaded.
std::vector<QRect> EventGlyphAreas(const ScoreEvent& event, GlyphCache& glyphCache, QSize sharpSize);

// The black pixels of the glyphs in `areas` turn blue on the visible layer; the
// staff lines that run across them stay black.
void DrawSelectionMark(StaffPage& page, const std::vector<QRect>& areas);
// Copies `areas` back from the marker-free layer onto the visible one.
void EraseSelectionMark(StaffPage& page, const std::vector<QRect>& areas);

// The event (1..EventCount) whose glyph covers page point (x, y); 0 for none.
// Where glyphs overlap, the one drawn later wins, as it lies on top.
int EventAtPoint(const ScoreEventStore& store, int x, int y, GlyphCache& glyphCache, QSize sharpSize);

}  // namespace pentara
