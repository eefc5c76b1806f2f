// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PlayOrder.h"

namespace pentara {

std::vector<int> PlayOrder(const EventSequence& events, int from) {
  std::vector<int> order;
  const int n = static_cast<int>(events.size());
  if (from < 0 || from >= n) return order;
  order.reserve(static_cast<size_t>(n));
  int sectionStart = 0;  // where the running section's repeat goes back to
  int pass = 1;          // 1 the first time through the running section, 2 the second
  // A start from inside a section finds the start it would go back to.
  for (int i = 0; i < from; ++i) {
    const EventExtras& e = *events[static_cast<size_t>(i)].extras;
    if (e.repeatStart) sectionStart = i;
    if (e.repeatEnd) sectionStart = i + 1;
  }
  bool inSecondEnding = false;
  for (int i = from; i < n;) {
    const EventExtras& e = *events[static_cast<size_t>(i)].extras;
    if (e.repeatStart && !(pass == 2 && i == sectionStart)) {
      sectionStart = i;
      pass = 1;
    }
    // After the second ending the form goes on as a new section.
    if (inSecondEnding && e.ending != 2) {
      inSecondEnding = false;
      pass = 1;
      sectionStart = i;
    }
    if (e.ending == 1 && pass == 2) {
      ++i;
      continue;
    }
    if (e.ending == 2) inSecondEnding = true;
    order.push_back(i);
    if (e.repeatEnd) {
      if (pass == 1) {
        pass = 2;
        i = sectionStart;
        continue;
      }
      pass = 1;
      sectionStart = i + 1;
    }
    ++i;
  }
  return order;
}

}  // namespace pentara
