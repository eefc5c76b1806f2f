// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/MarkToggles.h"

#include <algorithm>

namespace pentara {

namespace {

bool InRange(const EventList& events, int first, int last) {
  return first >= 1 && last >= first && last <= static_cast<int>(events.size());
}

// The splice that replaces events first..last by changed.
EventSplice Replace(const EventList& events, int first, int last, EventList changed) {
  EventSplice splice;
  splice.at = first;
  splice.removed.assign(events.begin() + (first - 1), events.begin() + last);
  if (changed != splice.removed) splice.inserted = std::move(changed);
  if (splice.inserted.empty()) splice.removed.clear();
  return splice;
}

EventList Slice(const EventList& events, int first, int last) {
  return EventList(events.begin() + (first - 1), events.begin() + last);
}

// The next note after index, or 0.
int NextNote(const EventList& events, int index) {
  for (int i = index + 1; i <= static_cast<int>(events.size()); ++i)
    if (!IsRestFields(events[static_cast<size_t>(i - 1)])) return i;
  return 0;
}

}  // namespace

EventSplice ToggleArticulation(const EventList& events, int first, int last, uint8_t flag) {
  if (!InRange(events, first, last)) return {};
  EventList part = Slice(events, first, last);
  const auto takes = [flag](const ScoreFields& f) { return flag == kFermata || !IsRestFields(f); };
  const bool all = std::all_of(part.begin(), part.end(),
                               [&](const ScoreFields& f) { return !takes(f) || (f.extras.articulations & flag) != 0; });
  for (ScoreFields& f : part) {
    if (!takes(f)) continue;
    if (all) {
      f.extras.articulations = static_cast<uint8_t>(f.extras.articulations & ~flag);
    } else {
      f.extras.articulations = static_cast<uint8_t>(f.extras.articulations | flag);
    }
  }
  return Replace(events, first, last, std::move(part));
}

EventSplice ToggleSlur(const EventList& events, int first, int last) {
  if (!InRange(events, first, last)) return {};
  while (first < last && IsRestFields(events[static_cast<size_t>(first - 1)])) ++first;
  while (last > first && IsRestFields(events[static_cast<size_t>(last - 1)])) --last;
  if (first == last) last = NextNote(events, first);
  if (last == 0 || IsRestFields(events[static_cast<size_t>(first - 1)])) return {};
  EventList part = Slice(events, first, last);
  const bool there = part.front().extras.slurStart && part.back().extras.slurEnd;
  part.front().extras.slurStart = !there;
  part.back().extras.slurEnd = !there;
  return Replace(events, first, last, std::move(part));
}

EventSplice ToggleDynamic(const EventList& events, int first, Dynamic dynamic) {
  if (!InRange(events, first, first)) return {};
  EventList part = Slice(events, first, first);
  Dynamic& d = part.front().extras.dynamic;
  d = d == dynamic ? Dynamic::kNone : dynamic;
  return Replace(events, first, first, std::move(part));
}

EventSplice ToggleHairpin(const EventList& events, int first, int last, Hairpin kind) {
  if (!InRange(events, first, last)) return {};
  if (first == last) last = first + 1;
  if (last > static_cast<int>(events.size())) return {};
  EventList part = Slice(events, first, last);
  const bool there = part.front().extras.hairpin == kind;
  part.front().extras.hairpin = there ? Hairpin::kNone : kind;
  Hairpin& end = part.back().extras.hairpin;
  if (there && end == Hairpin::kEnd) end = Hairpin::kNone;
  if (!there && end == Hairpin::kNone) end = Hairpin::kEnd;
  return Replace(events, first, last, std::move(part));
}

}  // namespace pentara
