// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moves the calling thread into the lowest real-time scheduling class and back.
// With every core busy, a thread of the ordinary class woken at a deadline can
// wait for the next scheduler tick (4 ms on many kernels) before it runs, and a
// note would end that much late; in the real-time class it runs at once. Where
// the system does not allow it (no root, no real-time limit for the user) both
// calls change nothing.
#include <sched.h>

namespace pentara {

class RealTimeClass {
 public:
  // True when the thread is in the real-time class afterwards.
  bool Enter();
  // Back to the class the thread had before Enter.
  void Leave();
  bool Entered() const { return entered_; }

 private:
  bool entered_ = false;
  int oldPolicy_ = SCHED_OTHER;
  sched_param oldParam_{};
};

}  // namespace pentara
