// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PreviewVelocity.h"

#include <algorithm>

#include "model/Performance.h"
#include "model/PlaybackSchedule.h"

namespace pentara {

int PreviewVelocity(const EventSequence& events, const ScoreProperties& properties, int event) {
  const int base = properties.velocity > 0 ? std::min(properties.velocity, 127) : kDefaultVelocity;
  if (event < 0 || static_cast<size_t>(event) >= events.size()) return base;
  // The performance of the score from this event, as the playback plans it: the
  // marks before the event still set its level.
  PerformanceOptions options;
  options.fromEvent = event;
  options.defaultVelocity = kDefaultVelocity;
  options.followRepeats = false;
  const std::vector<SoundingEvent> sounding = Perform(events, properties, options);
  return sounding.empty() ? base : sounding.front().velocity;
}

}  // namespace pentara
