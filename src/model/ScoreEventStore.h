// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/EntryState.h"
#include "model/ScoreEvent.h"
#include "model/ScoreFields.h"
#include "model/ScoreProperties.h"

namespace pentara {

// The score as a fixed table of at most 5000 events (indices 1..EventCount;
// entry 0 only takes the placement of the priming stamp). Allocated once.
class ScoreEventStore {
 public:
  static constexpr int kCapacity = 5000;

  ScoreEventStore() : events_(kCapacity + 1) {}

  int EventCount() const { return count_; }
  bool IsFull() const { return count_ >= kCapacity; }

  // -1 while the score has unsaved changes, 0 otherwise.
  int16_t Modified = 0;

  // Metre, key, title, tempo and the rest of what holds for the whole score.
  ScoreProperties Properties;

  // Entry i, 0..5000. Entries above EventCount keep what they last held.
  ScoreEvent& operator[](int i) { return events_[static_cast<std::size_t>(i)]; }
  const ScoreEvent& operator[](int i) const { return events_[static_cast<std::size_t>(i)]; }

  // Each append returns false and changes nothing when the store is full. The
  // appended event has default extras, except with AppendFields.
  [[nodiscard]] bool AppendEvent(int16_t key, int16_t duration, int16_t sharp, int16_t offset, int16_t sharpOffset,
                                 int16_t glyph);
  [[nodiscard]] bool AppendFields(const ScoreFields& fields);
  [[nodiscard]] bool AppendNoteEvent(const EntryState& entry);
  [[nodiscard]] bool AppendRestEvent(const EntryState& entry);
  // Drops the last event; an emptied score has nothing to save.
  void RemoveLastEvent();
  void ClearEvents() { count_ = 0; }

 private:
  std::vector<ScoreEvent> events_;
  int count_ = 0;
};

}  // namespace pentara
