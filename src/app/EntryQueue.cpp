// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EntryQueue.h"

#include <utility>

namespace pentara {

namespace {
// Clears the busy flag however the entry ends (the program may end inside it).
struct BusyGuard {
  bool& busy;
  explicit BusyGuard(bool& b) : busy(b) { busy = true; }
  ~BusyGuard() { busy = false; }
};
}  // namespace

void EntryQueue::Submit(Entry entry) {
  pending_.push_back(std::move(entry));
  if (busy_) return;
  BusyGuard guard(busy_);
  try {
    while (!pending_.empty()) {
      Entry next = std::move(pending_.front());
      pending_.pop_front();
      if (next) next();
    }
  } catch (...) {
    pending_.clear();  // what was clicked after a failed entry is not replayed later
    throw;
  }
}

}  // namespace pentara
