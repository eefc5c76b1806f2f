// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marks drawn at a note: articulations (staccato, accent, tenuto, fermata),
// the grace note before it and the slur arcs between notes.
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

#include "render/MarkInk.h"

namespace pentara {

// Rows between a head and the nearest articulation, and between two of them.
inline constexpr int kArticulationGap = 2;

// Draws the articulations of one note (Articulation flags): staccato, tenuto and
// accent stacked outwards from the head on the side away from the stem (below a
// stem-up note, above a stem-down one), each inside the staff kept clear of the
// staff and ledger lines by a row; the fermata above the staff, the note's stem
// and the other marks. Returns the ink's box.
QRect StampArticulations(MarkInk& ink, const NoteHeadPlace& head, const MarkStaff& staff, uint8_t articulations);

// The grace note: a small eighth with its stem up and a slash through stem and
// flag, with short ledger lines when its head lies outside the staff. Its head's
// middle row is headMiddle (the row of the line or space of its pitch); its ink
// begins at left and takes kGraceNoteWidth columns.
inline constexpr int kGraceNoteWidth = 8;
// Columns a grace note takes before its main note's glyph, the gap included.
inline constexpr int kGraceNoteAdvance = kGraceNoteWidth + 3;
QRect StampGraceNote(MarkInk& ink, const MarkStaff& staff, int left, int headMiddle);

// Slurs: an arc from one note to another, thin at its ends and 2 rows thick in the
// middle. A slur that runs across a staff wrap is drawn as two pieces: the first
// from its note to the end of the staff, the second from the start of the next
// staff to its last note, each the half of an arc.
enum class SlurPiece { kWhole, kFromStart, kToEnd };

// Above the heads when most stems point down, below otherwise.
inline bool SlurAbove(int stemsDown, int stemsUp) { return stemsDown > stemsUp; }
// Where a slur leaves or reaches a note: the head's middle column, 2 rows beyond
// the head on the slur's side.
QPoint SlurEndPoint(const NoteHeadPlace& head, bool above);
// The rows and columns of a head, and of a head with its stem, for the things a
// slur must pass (with the boxes StampArticulations returns).
QRect HeadBox(const NoteHeadPlace& head);
QRect NoteBox(const NoteHeadPlace& head);
// Draws the arc (or piece) between from and to (from left of to), its middle
// bulging above or below. What lies in between (`clear`: the heads, and the
// articulations and stems on the slur's side) is kept 2 rows inside the arc: the
// arc rises as much as it needs. With a limit (the farthest row its ink may
// take, above or below), an arc that would pass it is lowered, and one that
// cannot both keep clear of what it passes and stay inside the limit is drawn
// flatter: steeper at its ends and level in the middle. Returns the ink's box.
QRect StampSlur(MarkInk& ink, QPoint from, QPoint to, bool above, SlurPiece piece = SlurPiece::kWhole,
                const std::vector<QRect>& clear = {}, std::optional<int> limit = std::nullopt);

}  // namespace pentara
