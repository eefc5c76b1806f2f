// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time the player keeps: its "now" and the wait of its thread until an
// absolute deadline. The real one is the steady clock; tests put a clock of
// their own in its place and move it by hand.
#include <condition_variable>
#include <mutex>

#include "platform/Platform.h"

namespace pentara {

class PlayerClock {
 public:
  virtual ~PlayerClock() = default;
  virtual Clock::time_point Now() = 0;
  // Waits on `wake` (with `lock` held on entry and on return) until `deadline`
  // on this clock, until `wake` is notified, or spuriously: the caller looks
  // again at what is due. Clock::time_point::max() waits for a notify only.
  virtual void WaitUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock,
                         Clock::time_point deadline) = 0;
};

// The steady clock. The wait is an absolute one on CLOCK_MONOTONIC (the
// condition variable's clock wait), so the time the thread spends working never
// adds up from one deadline to the next.
class SteadyPlayerClock : public PlayerClock {
 public:
  Clock::time_point Now() override { return Clock::now(); }
  void WaitUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock,
                 Clock::time_point deadline) override;
};

}  // namespace pentara
