// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "model/MusicTables.h"
#include "model/ScoreEventStore.h"

namespace pentara {
namespace {

// Exercises the fixed-size event store: appending, removing, clearing, and filling events from the
// entry state. Events live in entries 1 to EventCount, so entry 0 stays blank and kCapacity is
// itself a valid index. The count alone decides what belongs to the score, and the tests also look
// at entries outside it and at the Modified flag, which changes as events are removed.
TEST(ScoreEventStore, AppendsFromEntryOneAndRefusesPastCapacity) {
  ScoreEventStore store;
  ASSERT_TRUE(store.AppendEvent(2, 1, 1, 24, 15, 1));
  EXPECT_EQ(store.EventCount(), 1);
  EXPECT_EQ(store[1].EventKey, 2);
  EXPECT_EQ(store[0].EventKey, 0);  // entry 0 never holds an event

  while (!store.IsFull()) ASSERT_TRUE(store.AppendEvent(0, 2, 0, 7, 0, 2));
  EXPECT_EQ(store.EventCount(), ScoreEventStore::kCapacity);
  // Copied before the refused append, so a write over the last entry would show up below.
  const ScoreEvent last = store[ScoreEventStore::kCapacity];
  EXPECT_FALSE(store.AppendEvent(36, 4, 0, -18, -3, 9));
  EXPECT_EQ(store.EventCount(), ScoreEventStore::kCapacity);
  EXPECT_EQ(store[ScoreEventStore::kCapacity].EventKey, last.EventKey);
}

TEST(ScoreEventStore, RemoveLastEventClearsModifiedWhenEmptied) {
  ScoreEventStore store;
  store.RemoveLastEvent();  // empty: stays 0
  EXPECT_EQ(store.EventCount(), 0);
  store.Modified = -1;
  ASSERT_TRUE(store.AppendEvent(8, 2, 0, 12, 15, 2));
  ASSERT_TRUE(store.AppendEvent(9, 2, 1, 12, 15, 2));
  store.RemoveLastEvent();
  EXPECT_EQ(store.EventCount(), 1);
  // One event is left, so the flag must survive; only a store left empty resets it.
  EXPECT_EQ(store.Modified, -1);
  store.RemoveLastEvent();
  EXPECT_EQ(store.EventCount(), 0);
  EXPECT_EQ(store.Modified, 0);
  store.Modified = -1;
  store.RemoveLastEvent();
  // The reset also happens when there was nothing to remove.
  EXPECT_EQ(store.Modified, 0);
}

TEST(ScoreEventStore, ClearKeepsOldEntriesBeyondTheCount) {
  ScoreEventStore store;
  ASSERT_TRUE(store.AppendEvent(8, 2, 0, 12, 15, 2));
  ASSERT_TRUE(store.AppendEvent(10, 3, 0, 9, 15, 3));
  store.ClearEvents();
  ASSERT_TRUE(store.AppendEvent(25, 2, 0, 0, -3, 7));
  EXPECT_EQ(store.EventCount(), 1);
  EXPECT_EQ(store[1].EventGlyph, 7);
  // Clearing resets the count without wiping entries: the new event replaced entry 1, and entry 2
  // still holds key 10.
  EXPECT_EQ(store[2].EventKey, 10);
}

TEST(ScoreEventStore, NoteAndRestAppendsTakeTheEntryState) {
  ScoreEventStore store;
  EntryState s;
  s.KeyNumber = 25;
  s.SelectedDuration = 2;
  s.CurrentSharp = BlackKeyFlags[25];
  s.CurrentNoteOffset = KeyOffset[25];
  s.CurrentSharpOffset = SharpOffset[25];
  s.CurrentGlyph = static_cast<int16_t>(NoteGlyphIndex(25, 2));
  ASSERT_TRUE(store.AppendNoteEvent(s));
  EXPECT_EQ(store[1].EventDuration, 2);
  EXPECT_EQ(store[1].EventGlyph, 7);
  EXPECT_EQ(store[1].EventSharpOffset, -3);
  // The note's key and sharp offset are deliberately still in the state here; the rest must store
  // 0 for them and not 25 and -3.
  s.SelectedRestDuration = 0;
  s.RestSelectorIndex = 0;
  s.CurrentRestOffset = RestOffset[0];
  ASSERT_TRUE(store.AppendRestEvent(s));
  const ScoreEvent& r = store[2];
  EXPECT_EQ(r.EventKey, 0);
  EXPECT_EQ(r.EventSharp, 0);
  EXPECT_EQ(r.EventSharpOffset, 0);
  EXPECT_EQ(r.EventOffset, 9);
  EXPECT_EQ(r.EventGlyph, 0);
}

}  // namespace
}  // namespace pentara
