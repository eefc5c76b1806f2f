// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the bars of a score begin and end: every event's onset and bar, and
// after which events a bar line falls. Without a metre there are no bars (every
// event is in bar 1 and no bar line falls).
#include <vector>

#include "model/EventSequence.h"
#include "model/Fraction.h"
#include "model/ScoreProperties.h"

namespace pentara {

struct EventTiming {
  Fraction onset;               // from the start of the score, in whole notes
  Fraction length;              // time it takes in the bar (zero for a grace note)
  int bar = 1;                  // 0 for the pickup bar, then 1, 2, ...
  Fraction barOnset;            // from the start of its bar
  bool barLineAfter = false;    // a bar line follows this event
  bool crossesBarLine = false;  // the event runs on past the end of its bar
};

struct BarLayout {
  std::vector<EventTiming> events;  // index 0 is the first event
  Fraction total;                   // the score's length
  // The last bar is complete: full, or short by exactly the pickup's length.
  // Always false without a metre or without events.
  bool lastBarComplete = false;
  int barCount = 0;  // bars begun, the pickup bar included; 0 without a metre
};

BarLayout LayOutBars(const EventSequence& events, const ScoreProperties& properties);

}  // namespace pentara
