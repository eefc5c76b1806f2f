// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The events an export writes: those of the store within the editor's values
// (key 0..36, duration index 0..4), in order, with their extras. An event
// outside them got into the table some other way; it is left out rather than
// written as something no reader understands.
#include <optional>
#include <vector>

#include "model/EventSequence.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreFields.h"

namespace pentara {

class ExportedEvents {
 public:
  // A view of the store's events when every one is kept, else of a copy of the
  // ones kept. The store must outlive this.
  explicit ExportedEvents(const ScoreEventStore& store);
  ExportedEvents(const ExportedEvents&) = delete;
  ExportedEvents& operator=(const ExportedEvents&) = delete;

  const EventSequence& Sequence() const { return *sequence_; }

 private:
  std::vector<ScoreFields> kept_;
  std::optional<EventSequence> sequence_;
};

}  // namespace pentara
