// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The changes that put the marks of a tune's form on the bars of a passage or
// take them off again: a start-repeat sign before the first bar, an end-repeat
// sign after the last one, and a first or second ending over all of them. The
// bars of a passage are the whole bars its events lie in (a score without a
// metre has none: its events themselves). Each gives the splice of one undoable
// command; an empty splice (nothing inserted) when there is nothing to change.
#include "edit/ScoreEditCommand.h"
#include "model/ScoreProperties.h"

namespace pentara {

// Events first..last (1-based) widened to the bars they lie in: the first event
// of the first bar and the last event of the last one. Unchanged without a
// metre; {0, 0} when the passage is not inside the score.
struct EventRange {
  int first = 0;
  int last = 0;
};
EventRange BarsOfPassage(const EventList& events, const ScoreProperties& properties, int first, int last);

// The start-repeat sign before the passage's first bar, or off when it is there.
EventSplice ToggleRepeatStart(const EventList& events, const ScoreProperties& properties, int first, int last);
// The end-repeat sign after the passage's last bar, or off when it is there.
EventSplice ToggleRepeatEnd(const EventList& events, const ScoreProperties& properties, int first, int last);
// Ending 1 or 2 over the passage's bars, or none when they all lie in it.
EventSplice ToggleEnding(const EventList& events, const ScoreProperties& properties, int first, int last, int ending);

}  // namespace pentara
