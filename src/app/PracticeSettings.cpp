// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PracticeSettings.h"

#include <algorithm>

namespace pentara {

void PracticeSettings::SetSpeedPercent(int percent) {
  speedPercent_ = std::clamp(percent, kMinSpeedPercent, kMaxSpeedPercent);
}

PracticeOptions PracticeSettings::OptionsFor(int first, int last, int eventCount) const {
  PracticeOptions options;
  options.first = std::max(first, 1) - 1;
  if (last >= first && last >= 1) options.last = std::min(last, eventCount) - 1;
  options.loop = loop_;
  // A loop of the whole score still follows no repeats: each pass is the
  // passage as written, to the last event.
  if (loop_ && options.last < 0) options.last = eventCount - 1;
  options.countInBars = countIn_ ? 1 : 0;
  options.speed = speedPercent_ / 100.0;
  options.accompaniment = accompaniment_;
  return options;
}

}  // namespace pentara
