// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/PlayerClock.h"

namespace pentara {

// A deadline of max() takes the untimed wait, so no timeout is ever computed from that extreme
// value.
void SteadyPlayerClock::WaitUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock,
                                  Clock::time_point deadline) {
  if (deadline == Clock::time_point::max()) {
    wake.wait(lock);
  } else {
    wake.wait_until(lock, deadline);
  }
}

}  // namespace pentara
