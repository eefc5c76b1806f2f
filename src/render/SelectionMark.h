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

// Where an event's glyphs stand on the page, from the event alone: the note or
// rest glyph by the staff rule, and for a note with a sharp the sharp before it.
// Empty when the glyph cannot be loaded. The page's own record (above) also
// knows the accidental shown, the ledger lines and the dot.
std::vector<QRect> EventGlyphAreas(const ScoreEvent& event, GlyphCache& glyphCache, QSize sharpSize);

// Where event n (from 1) stands on the page as it was drawn: its glyph, its
// accidental, its ledger lines and dot. Empty for an event not drawn.
std::vector<QRect> EventGlyphAreas(const StaffPage& page, int n);
// The event (1..) whose drawn areas cover page point (x, y); 0 for none. The one
// drawn later wins.
int EventAtPoint(const StaffPage& page, int eventCount, int x, int y);

// The black pixels of the glyphs in `areas` turn blue on the visible layer; the
// staff lines that run across them stay black.
void DrawSelectionMark(StaffPage& page, const std::vector<QRect>& areas);
// Copies `areas` back from the marker-free layer onto the visible one.
void EraseSelectionMark(StaffPage& page, const std::vector<QRect>& areas);

// The event (1..EventCount) whose glyph covers page point (x, y); 0 for none.
// Where glyphs overlap, the one drawn later wins, as it lies on top.
int EventAtPoint(const ScoreEventStore& store, int x, int y, GlyphCache& glyphCache, QSize sharpSize);

}  // namespace pentara
