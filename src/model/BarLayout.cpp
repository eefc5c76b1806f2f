// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/BarLayout.h"

#include "model/NoteValue.h"

namespace pentara {

BarLayout LayOutBars(const EventSequence& events, const ScoreProperties& properties) {
  BarLayout layout;
  layout.events.resize(events.size());
  const Fraction barLength = properties.metre.BarLength();
  const bool metred = !barLength.IsZero();
  const bool hasPickup = metred && !properties.pickup.IsZero() && properties.pickup < barLength;

  Fraction now;
  int bar = hasPickup ? 0 : 1;
  Fraction barStart;
  Fraction barEnd = metred ? (hasPickup ? properties.pickup : barLength) : Fraction(0);
  for (size_t i = 0; i < events.size(); ++i) {
    EventTiming& t = layout.events[i];
    const EventRef& e = events[i];
    t.onset = now;
    t.length = BarTimeLength(e.duration, *e.extras);
    t.bar = bar;
    t.barOnset = now - barStart;
    now += t.length;
    if (!metred) continue;
    if (now >= barEnd && !t.length.IsZero()) {
      t.crossesBarLine = now > barEnd;
      t.barLineAfter = true;
      // An event that runs past the bar line starts the count again from its end.
      while (barEnd <= now) {
        barStart = barEnd;
        barEnd += barLength;
        ++bar;
      }
      if (t.crossesBarLine) {
        // The bar line sits after the event; the next bar begins where it ends.
        barStart = now;
        barEnd = now + barLength;
      }
    }
  }
  layout.total = now;
  if (metred && events.size() > 0) {
    const EventTiming& last = layout.events.back();
    layout.barCount = last.bar - (hasPickup ? 0 : 1) + 1;
    if (last.barLineAfter) {
      layout.lastBarComplete = true;
    } else if (hasPickup) {
      // A closing bar short by the pickup completes the upbeat's bar.
      layout.lastBarComplete = bar > 0 && now - barStart == barLength - properties.pickup;
    }
  }
  return layout;
}

}  // namespace pentara
