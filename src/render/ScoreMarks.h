// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws the marks around the notes of a drawn score: articulations, slurs,
// dynamics and hairpins, chord symbols and the lyric line, each placed against
// the glyphs the events left on the page. The ink of each mark belongs to an
// event's stamp (the note it stands at, or the last note of a span or line), so
// wiping the event wipes it too. A score without such marks gets no ink at all.
#include "model/ScoreEventStore.h"
#include "render/MarkRoom.h"
#include "render/StaffHeader.h"
#include "render/StaffPage.h"

namespace pentara {

// The page header with the staff spacing the marks' room asks for.
StaffHeader WithMarkRoom(StaffHeader header, const MarkRoom& room);

// Draws the marks of every drawn event of the store; room gives their rows.
void DrawScoreMarks(StaffPage& page, const ScoreEventStore& store, const MarkRoom& room);

}  // namespace pentara
