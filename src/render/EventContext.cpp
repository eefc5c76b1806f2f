// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/EventContext.h"

#include "model/BarLayout.h"

namespace pentara {

// Lays out the bars and accidentals of the whole sequence once, then fills one context per event
// in a single forward pass. Ties, bar lines and endings look back one event, while triplets are
// counted across the run, so the events must be visited in order.
std::vector<EventContext> EventContexts(const EventSequence& events, const ScoreProperties& properties) {
  std::vector<EventContext> contexts(events.size());
  if (events.size() == 0) return contexts;
  const BarLayout bars = LayOutBars(events, properties);
  const std::vector<ShownAccidental> shown = ShownAccidentals(events, properties, bars);
  int tripletRun = 0;  // members of the triplet group being filled
  for (size_t i = 0; i < events.size(); ++i) {
    EventContext& c = contexts[i];
    const EventRef& e = events[i];
    c.accidental = shown[i];
    if (i > 0) {
      const EventRef& before = events[i - 1];
      c.tiedFromPrevious = before.key != 0 && before.key == e.key && before.extras->tieToNext;
    }
    if (e.extras->tuplet == 3) {
      // Six triplet events in a row close groups at indices 2 and 5; a run broken after two closes
      // none.
      if (++tripletRun == 3) {
        c.tripletFirst = 2;
        tripletRun = 0;
      }
    } else {
      tripletRun = 0;
    }
    if (bars.events[i].barLineAfter) c.barLine = BarLineKind::kThin;
    c.barLineBefore = i > 0 && bars.events[i - 1].barLineAfter;
    c.repeatStart = e.extras->repeatStart;
    c.repeatEnd = e.extras->repeatEnd;
    c.ending = e.extras->ending;
    const int endingBefore = i > 0 ? events[i - 1].extras->ending : 0;
    c.endingBegins = c.ending > 0 && c.ending != endingBefore;
    // Endings 0, 1, 1, 2 set this at index 3, the event after the first ending.
    c.firstEndingCloses = endingBefore == 1 && c.ending != 1;
  }
  // Runs after the loop to replace a thin line set there.
  if (bars.lastBarComplete) contexts.back().barLine = BarLineKind::kFinal;
  return contexts;
}

// Builds every context, since the last one's accidental and triplet count depend on earlier
// events.
EventContext LastEventContext(const ScoreEventStore& store) {
  if (store.EventCount() == 0) return {};
  return EventContexts(EventSequence(store), store.Properties).back();
}

}  // namespace pentara
