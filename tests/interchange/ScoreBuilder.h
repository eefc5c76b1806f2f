// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scores for the interchange tests, written as (key, duration index) pairs,
// key 0 for a rest, with the fields the editor stores for them.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "interchange/MelodyReduction.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"
#include "support/TestScores.h"

namespace pentara::test_scores {

using KeyAndDuration = std::pair<int, int>;

inline std::vector<ScoreFields> Fields(const std::vector<KeyAndDuration>& events) {
  std::vector<ScoreFields> fields;
  for (const auto& [key, duration] : events) fields.push_back(key ? NoteFields(key, duration) : RestFields(duration));
  return fields;
}

// An event as (key, duration index, dotted, triplet member, tied to the next).
struct Held {
  int key;
  int duration;
  bool dotted = false;
  bool triplet = false;
  bool tied = false;
};

inline std::vector<ScoreFields> HeldFields(const std::vector<Held>& events) {
  std::vector<ScoreFields> fields;
  for (const Held& e : events) {
    ScoreFields f = e.key ? NoteFields(e.key, e.duration) : RestFields(e.duration);
    f.extras.dots = e.dotted ? 1 : 0;
    f.extras.tuplet = e.triplet ? 3 : 0;
    f.extras.tieToNext = e.tied;
    fields.push_back(f);
  }
  return fields;
}

// "20 2. tie, 22 1/3": key, duration, a dot, a triplet, a tie, for failure messages.
inline std::string Describe(const std::vector<ScoreFields>& events) {
  std::string text;
  for (const ScoreFields& f : events) {
    if (!text.empty()) text += ", ";
    text += std::to_string(f[0]) + " " + std::to_string(f[1]);
    if (f.extras.dots) text += ".";
    if (f.extras.tuplet) text += "/3";
    if (f.extras.tieToNext) text += " tie";
  }
  return text;
}

inline void FillFields(ScoreEventStore& store, const std::vector<ScoreFields>& fields) {
  store.ClearEvents();
  testing::AppendAll(store, fields);
}

inline void Fill(ScoreEventStore& store, const std::vector<KeyAndDuration>& events) {
  FillFields(store, Fields(events));
}

}  // namespace pentara::test_scores
