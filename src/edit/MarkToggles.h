// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The changes that put marks on a passage of the score or take them off again:
// articulations, a slur, a dynamic mark and a hairpin. Each gives the splice of
// one undoable command over events first..last (1-based, first <= last); an
// empty splice (nothing inserted) when there is nothing to change.
#include <cstdint>

#include "edit/ScoreEditCommand.h"
#include "model/EventExtras.h"

namespace pentara {

// On every note of the passage, or off all of them when every note has it. The
// fermata also goes on rests.
EventSplice ToggleArticulation(const EventList& events, int first, int last, uint8_t flag);
// A slur from the first note to the last one (a single event: to the next
// note), or none when that slur is there.
EventSplice ToggleSlur(const EventList& events, int first, int last);
// The mark on the first event; the same mark again takes it off.
EventSplice ToggleDynamic(const EventList& events, int first, Dynamic dynamic);
// A hairpin from the first event to the last (a single event: to the next one),
// or none when that hairpin begins there.
EventSplice ToggleHairpin(const EventList& events, int first, int last, Hairpin kind);

}  // namespace pentara
