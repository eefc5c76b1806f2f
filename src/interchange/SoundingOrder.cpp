// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/SoundingOrder.h"

namespace pentara {

std::vector<size_t> SoundingOrder(const EventSequence& events) {
  std::vector<size_t> order;
  order.reserve(events.size());
  size_t start = 0;        // first event of the section an end-repeat goes back to
  bool second = false;     // playing a section the second time
  bool leftFirst = false;  // on the second time, past the events of the first ending
  for (size_t i = 0; i < events.size() && order.size() <= 2 * events.size();) {
    const EventExtras& x = *events[i].extras;
    if (x.repeatStart && !(second && i == start)) {
      start = i;
      second = false;
      leftFirst = false;
    }
    if (second && x.ending == 1) {
      leftFirst = true;
      ++i;
      continue;
    }
    if (second && leftFirst && x.ending == 0) {
      // Past the second ending: the repeat is over.
      second = false;
      leftFirst = false;
      start = i;
    }
    order.push_back(i);
    // The last event of a first ending goes back even without its end-repeat sign.
    const bool lastOfFirst = x.ending == 1 && (i + 1 == events.size() || events[i + 1].extras->ending != 1);
    if (x.repeatEnd || lastOfFirst) {
      if (!second) {
        second = true;
        i = start;
        continue;
      }
      second = false;
      leftFirst = false;
      start = i + 1;
    }
    ++i;
  }
  return order;
}

}  // namespace pentara
