// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A read-only view of the score's events in order, whether they sit in the
// store (events 1..EventCount) or in a list read from a file, for the rules that
// walk the whole score (bars, accidentals).
#include <cstddef>
#include <vector>

#include "model/ScoreEventStore.h"
#include "model/ScoreFields.h"

namespace pentara {

struct EventRef {
  int key = 0;       // 1..36, 0 for a rest
  int duration = 0;  // duration index 0..4
  const EventExtras* extras = nullptr;
};

class EventSequence {
 public:
  explicit EventSequence(const ScoreEventStore& store) {
    events_.reserve(static_cast<size_t>(store.EventCount()));
    for (int i = 1; i <= store.EventCount(); ++i) {
      const ScoreEvent& e = store[i];
      events_.push_back({e.EventKey, e.EventDuration, &e.Extras});
    }
  }
  explicit EventSequence(const std::vector<ScoreFields>& fields) {
    events_.reserve(fields.size());
    for (const ScoreFields& f : fields) events_.push_back({f[0], f[1], &f.extras});
  }

  size_t size() const { return events_.size(); }
  // Index 0 is the first event (event 1 of the store).
  const EventRef& operator[](size_t i) const { return events_[i]; }
  auto begin() const { return events_.begin(); }
  auto end() const { return events_.end(); }

 private:
  std::vector<EventRef> events_;
};

}  // namespace pentara
