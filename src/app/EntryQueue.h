// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the user's entries in the order they were made. An entry (a note, a rest,
// a deletion, a selector or a typed key) yields to the window while its note
// sounds, so the next click is handled inside it. Run by itself it would be
// entered, drawn and sounded before the one still running, out of order. Every
// entry therefore goes through this queue: one that arrives while another runs
// waits, and the running one takes the waiting entries in order when it is done.
#include <deque>
#include <functional>

namespace pentara {

class EntryQueue {
 public:
  using Entry = std::function<void()>;

  // Runs the entry now when none is running; otherwise queues it behind the others.
  void Submit(Entry entry);
  bool IsBusy() const { return busy_; }
  int Pending() const { return static_cast<int>(pending_.size()); }
  // Forgets the entries that have not run yet (the program is ending).
  void DropPending() { pending_.clear(); }

 private:
  std::deque<Entry> pending_;
  bool busy_ = false;
};

}  // namespace pentara
