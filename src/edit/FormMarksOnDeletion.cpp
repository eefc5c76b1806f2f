// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/FormMarksOnDeletion.h"

#include <vector>

#include "model/BarLayout.h"

namespace pentara {

namespace {

// Where the signs of the deleted events go: the events (1-based, 0 for none)
// that take a start-repeat and an end-repeat.
struct MovedMarks {
  int startTo = 0;
  int endTo = 0;
};

MovedMarks MarksToMove(const EventList& events, const ScoreProperties& properties, int first, int last) {
  const int count = static_cast<int>(events.size());
  // The bar of every event, counted by the bar lines before it.
  std::vector<int> bar(static_cast<size_t>(count) + 1, 0);
  // Without a metre every entry stays 0, so the whole score counts as one bar.
  if (!properties.metre.IsNone()) {
    const BarLayout layout = LayOutBars(EventSequence(events), properties);
    // Events count from 1 but layout.events from 0, so i - 2 is the event before i. A bar line
    // after event 2 gives events 1 to 3 the bars 0, 0, 1.
    for (int i = 2; i <= count; ++i)
      bar[static_cast<size_t>(i)] =
          bar[static_cast<size_t>(i - 1)] + (layout.events[static_cast<size_t>(i - 2)].barLineAfter ? 1 : 0);
  }
  const auto barOf = [&bar](int event) { return bar[static_cast<size_t>(event)]; };
  const auto at = [&events](int event) -> const EventExtras& { return events[static_cast<size_t>(event - 1)].extras; };
  MovedMarks moved;
  // A start sign can only go to the event just after the range, an end sign to the one just
  // before. It moves only if that neighbour is in the same bar and has no such sign yet.
  for (int i = first; i <= last; ++i) {
    if (at(i).repeatStart && last < count && barOf(last + 1) == barOf(i) && !at(last + 1).repeatStart)
      moved.startTo = last + 1;
    if (at(i).repeatEnd && first > 1 && barOf(first - 1) == barOf(i) && !at(first - 1).repeatEnd)
      moved.endTo = first - 1;
  }
  return moved;
}

bool Inside(const EventList& events, int first, int last) {
  return first >= 1 && last >= first && last <= static_cast<int>(events.size());
}

}  // namespace

EventSplice DeletionKeepingBarMarks(const EventList& events, const ScoreProperties& properties, int first, int last) {
  EventSplice splice;
  splice.at = first;
  // A range outside the list gives a splice that removes and inserts nothing.
  if (!Inside(events, first, last)) return splice;
  const MovedMarks moved = MarksToMove(events, properties, first, last);
  const int from = moved.endTo ? moved.endTo : first;
  const int to = moved.startTo ? moved.startTo : last;
  splice.at = from;
  // If deleting 3..4 moves an end sign onto 2, events 2..4 are removed and a copy of 2 with the
  // sign is inserted.
  splice.removed.assign(events.begin() + (from - 1), events.begin() + to);
  if (moved.endTo) {
    splice.inserted.push_back(splice.removed.front());
    splice.inserted.back().extras.repeatEnd = true;
  }
  // The copy of the event after the range goes in second, which keeps score order when both signs
  // move.
  if (moved.startTo) {
    splice.inserted.push_back(splice.removed.back());
    splice.inserted.back().extras.repeatStart = true;
  }
  return splice;
}

bool DeletionMovesBarMarks(const EventList& events, const ScoreProperties& properties, int first, int last) {
  if (!Inside(events, first, last)) return false;
  // Uses the same decision as the splice, so the two agree.
  const MovedMarks moved = MarksToMove(events, properties, first, last);
  return moved.startTo != 0 || moved.endTo != 0;
}

}  // namespace pentara
