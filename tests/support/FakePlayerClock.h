// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player clock that stands still until the test moves it. Settle() returns once
// the player's thread has sent everything due at the current time and waits for
// a later deadline (or for work), so that a test reads what the player did
// without timing anything on the real clock.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "sound/PlayerClock.h"

namespace pentara::testing {

class FakePlayerClock : public PlayerClock {
 public:
  Clock::time_point Now() override { return Clock::time_point{} + std::chrono::milliseconds(ms.load()); }
  void WaitUntil(std::condition_variable& wake, std::unique_lock<std::mutex>& lock,
                 Clock::time_point deadline) override {
    {
      const std::lock_guard parkLock(parkMutex_);
      ++parks_;
      parkedDeadline_ = deadline;
      parked_ = true;
    }
    parkChanged_.notify_all();
    // The real wait is short, so that a move of the clock is seen soon.
    wake.wait_for(lock, std::chrono::milliseconds(1));
    const std::lock_guard parkLock(parkMutex_);
    parked_ = false;
  }

  // Moves the clock to `toMs` and settles.
  void AdvanceTo(long long toMs) {
    ms = toMs;
    Settle();
  }
  void Advance(long long byMs) { AdvanceTo(ms.load() + byMs); }
  // Waits until the player's thread parks anew with nothing due at the current time.
  void Settle() {
    std::unique_lock parkLock(parkMutex_);
    const long long since = parks_;
    parkChanged_.wait(parkLock, [&] { return parked_ && parks_ > since && parkedDeadline_ > Now(); });
  }

  std::atomic<long long> ms{0};

 private:
  std::mutex parkMutex_;
  std::condition_variable parkChanged_;
  long long parks_ = 0;
  bool parked_ = false;
  Clock::time_point parkedDeadline_;
};

}  // namespace pentara::testing
