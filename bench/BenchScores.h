// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scores the benchmarks measure on.
#include "model/MusicTables.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"

namespace pentara::bench {

// Appends one event with the fields the editor stores; false once the store is full.
inline bool Append(ScoreEventStore& store, const ScoreFields& f) { return store.AppendFields(f); }

// A store filled to its capacity with one event.
inline ScoreEventStore FullStoreOf(const ScoreFields& event) {
  ScoreEventStore store;
  while (Append(store, event)) {
  }
  return store;
}

// The largest score, 5000 events (or its first `events`): notes of every value
// over the whole keyboard, sharps included, with single rests and runs of rests;
// many values cross a barline.
inline ScoreEventStore FullScore(int events = ScoreEventStore::kCapacity) {
  ScoreEventStore store;
  for (int i = 0; i < events; ++i) {
    const int d = i % kDurationCount;
    const bool rest = i % 7 == 5 || i % 11 == 0;
    if (!Append(store, rest ? RestFields(d) : NoteFields(1 + (i * 5) % kKeyCount, d))) break;
  }
  return store;
}

}  // namespace pentara::bench
