// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtplatform/RealTimeClass.h"

#include <pthread.h>

namespace pentara {

// Switches the calling thread to SCHED_FIFO and back. Enter saves the policy and parameters that
// Leave restores, and entered_ keeps a repeated Enter from overwriting them. Both must run on the
// same thread, as each acts on pthread_self().
bool RealTimeClass::Enter() {
  if (entered_) return true;
  if (pthread_getschedparam(pthread_self(), &oldPolicy_, &oldParam_) != 0) return false;
  if (oldPolicy_ != SCHED_OTHER) return false;  // a class the user chose is left alone
  sched_param param{};
  param.sched_priority = sched_get_priority_min(SCHED_FIFO);
  entered_ = pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
  return entered_;
}

void RealTimeClass::Leave() {
  if (!entered_) return;
  pthread_setschedparam(pthread_self(), oldPolicy_, &oldParam_);
  entered_ = false;
}

}  // namespace pentara
