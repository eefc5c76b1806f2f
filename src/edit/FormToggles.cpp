// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/FormToggles.h"

#include <algorithm>

#include "edit/RangeSplice.h"
#include "model/BarLayout.h"

namespace pentara {

// Widens a passage to whole bars and flips repeat signs or an ending on them. The three toggles
// start from BarsOfPassage, whose zero first means the passage was refused and leads to an empty
// splice. Otherwise they copy the events they touch, change the copy and hand it to ReplaceRange,
// so the list passed in stays as it was.
EventRange BarsOfPassage(const EventList& events, const ScoreProperties& properties, int first, int last) {
  const int count = static_cast<int>(events.size());
  if (first < 1 || last < first || last > count) return {};
  if (properties.metre.IsNone()) return {first, last};
  // With bar lines after events 4 and 8 of 10, the passage 6..6 grows to 5..8: first stops because
  // 4 has a line after it, last because 8 has one itself.
  const BarLayout layout = LayOutBars(EventSequence(events), properties);
  // A bar runs from the event after a bar line to the next event with one after it.
  const auto lineAfter = [&layout](int event) { return layout.events[static_cast<size_t>(event - 1)].barLineAfter; };
  while (first > 1 && !lineAfter(first - 1)) --first;
  while (last < count && !lineAfter(last)) ++last;
  return {first, last};
}

EventSplice ToggleRepeatStart(const EventList& events, const ScoreProperties& properties, int first, int last) {
  const EventRange bars = BarsOfPassage(events, properties, first, last);
  if (bars.first == 0) return {};
  EventList part = SliceRange(events, bars.first, bars.first);
  part.front().extras.repeatStart = !part.front().extras.repeatStart;
  return ReplaceRange(events, bars.first, bars.first, std::move(part));
}

EventSplice ToggleRepeatEnd(const EventList& events, const ScoreProperties& properties, int first, int last) {
  const EventRange bars = BarsOfPassage(events, properties, first, last);
  if (bars.first == 0) return {};
  EventList part = SliceRange(events, bars.last, bars.last);
  part.front().extras.repeatEnd = !part.front().extras.repeatEnd;
  return ReplaceRange(events, bars.last, bars.last, std::move(part));
}

EventSplice ToggleEnding(const EventList& events, const ScoreProperties& properties, int first, int last, int ending) {
  const EventRange bars = BarsOfPassage(events, properties, first, last);
  if (bars.first == 0 || ending < 1 || ending > 2) return {};
  EventList part = SliceRange(events, bars.first, bars.last);
  // One event without this ending is enough to put it on all of them, replacing the other ending
  // where it stood.
  const bool all =
      std::all_of(part.begin(), part.end(), [ending](const ScoreFields& f) { return f.extras.ending == ending; });
  for (ScoreFields& f : part) f.extras.ending = static_cast<int8_t>(all ? 0 : ending);
  return ReplaceRange(events, bars.first, bars.last, std::move(part));
}

}  // namespace pentara
