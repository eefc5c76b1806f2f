// SPDX-License-Identifier: GPL-3.0-or-later
// Splices over a range of events first..last (1-based, inclusive), as the
// commands that change marks on a passage build them.
#pragma once

#include <utility>

#include "edit/ScoreEditCommand.h"

namespace pentara {

// The splice that replaces events first..last by `changed`; an empty splice
// when nothing changes.
inline EventSplice ReplaceRange(const EventList& events, int first, int last, EventList changed) {
  EventSplice splice;
  splice.at = first;
  splice.removed.assign(events.begin() + (first - 1), events.begin() + last);
  if (changed != splice.removed) splice.inserted = std::move(changed);
  if (splice.inserted.empty()) splice.removed.clear();
  return splice;
}

// A copy of events first..last.
inline EventList SliceRange(const EventList& events, int first, int last) {
  return EventList(events.begin() + (first - 1), events.begin() + last);
}

}  // namespace pentara
