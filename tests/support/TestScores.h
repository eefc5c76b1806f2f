// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stores built from the fields of their events, for the tests.
#include <gtest/gtest.h>

#include <vector>

#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"

namespace pentara::testing {

// Appends the events to the store; an event that does not fit fails the test.
inline void AppendAll(ScoreEventStore& store, const std::vector<ScoreFields>& events) {
  for (const ScoreFields& f : events) {
    if (!store.AppendFields(f)) {
      ADD_FAILURE() << "the store is full after " << store.EventCount() << " events";
      return;
    }
  }
}

// A store holding exactly these events, in order.
inline ScoreEventStore StoreOf(const std::vector<ScoreFields>& events) {
  ScoreEventStore store;
  AppendAll(store, events);
  return store;
}

// A store filled to its capacity with one event.
inline ScoreEventStore FullStoreOf(const ScoreFields& event) {
  ScoreEventStore store;
  while (store.AppendFields(event)) {
  }
  return store;
}

}  // namespace pentara::testing
