// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ScoreBuilder.h"
#include "interchange/MelodyReduction.h"

namespace pentara {
namespace {

using test_scores::Fields;

// At 4 ticks per quarter a tick is a sixteenth.
Result<ReducedMelody> Reduce(std::vector<TimedNote> notes, int64_t end = 0) {
  return ReduceToMelody(std::move(notes), 4, end);
}

TEST(MelodyReduction, OverlapsKeepTheHighestSoundingNote) {
  struct Case {
    const char* what;
    std::vector<TimedNote> notes;
    std::vector<test_scores::KeyAndDuration> events;
  };
  const Case cases[] = {
      {"a higher note over a held one, then the rest of the held one",
       {{0, 8, 60}, {4, 6, 72}},
       {{8, 2}, {20, 1}, {8, 1}}},
      {"a lower note under a held one is not heard", {{0, 8, 72}, {2, 4, 60}}, {{20, 3}}},
      {"a chord gives its top note", {{0, 4, 60}, {0, 4, 67}, {0, 4, 64}}, {{15, 2}}},
      {"the same pitch struck again while it sounds", {{0, 8, 60}, {4, 8, 60}}, {{8, 2}, {8, 2}}},
      {"notes one after the other", {{0, 2, 61}, {2, 3, 62}, {3, 4, 63}}, {{9, 1}, {10, 0}, {11, 0}}},
  };
  for (const Case& c : cases) {
    const Result<ReducedMelody> r = Reduce(c.notes);
    ASSERT_TRUE(r) << c.what;
    EXPECT_EQ(r.value().events, Fields(c.events)) << c.what;
    EXPECT_EQ(r.value().shortenedNotes, 0) << c.what;
  }
}

TEST(MelodyReduction, LengthsBecomeTheLargestValueAndRests) {
  struct Case {
    int64_t length;
    std::vector<test_scores::KeyAndDuration> events;
    int shortened;
  };
  const Case cases[] = {
      {1, {{8, 0}}, 0},
      {4, {{8, 2}}, 0},
      {16, {{8, 4}}, 0},
      {3, {{8, 1}, {0, 0}}, 1},
      {7, {{8, 2}, {0, 1}, {0, 0}}, 1},
      {15, {{8, 3}, {0, 2}, {0, 1}, {0, 0}}, 1},
      {20, {{8, 4}, {0, 2}}, 1},
      {37, {{8, 4}, {0, 4}, {0, 2}, {0, 0}}, 1},
  };
  for (const Case& c : cases) {
    const Result<ReducedMelody> r = Reduce({{0, c.length, 60}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r.value().events, Fields(c.events)) << c.length;
    EXPECT_EQ(r.value().shortenedNotes, c.shortened) << c.length;
  }
}

TEST(MelodyReduction, GapsBecomeTheFewestRestsUpToTheEnd) {
  // A whole rest before the first note; five sixteenths between the notes; 23
  // sixteenths after the last one up to the track's end.
  const Result<ReducedMelody> r = Reduce({{16, 17, 60}, {22, 23, 62}}, 46);
  ASSERT_TRUE(r);
  EXPECT_EQ(r.value().events, Fields({{0, 4}, {8, 0}, {0, 2}, {0, 0}, {10, 0}, {0, 4}, {0, 2}, {0, 1}, {0, 0}}));
  // An end before the last note's end adds nothing.
  EXPECT_EQ(Reduce({{0, 4, 60}}, 2).value().events, Fields({{8, 2}}));
}

TEST(MelodyReduction, NotesOutsideTheKeyboardMoveByOctaves) {
  const std::pair<int, int> cases[] = {{53, 1}, {88, 36}, {52, 12}, {40, 12}, {0, 8}, {89, 25}, {100, 36}, {127, 27}};
  for (const auto& [midi, key] : cases) {
    bool moved = true;
    EXPECT_EQ(KeyForMidiNote(midi, &moved), key) << midi;
    EXPECT_EQ(moved, midi < 53 || midi > 88) << midi;
  }
  const Result<ReducedMelody> r = Reduce({{0, 1, 40}, {1, 2, 60}, {2, 3, 100}});
  EXPECT_EQ(r.value().movedNotes, 2);
  EXPECT_EQ(r.value().events, Fields({{12, 0}, {8, 0}, {36, 0}}));
}

TEST(MelodyReduction, RoundsToTheNearestSixteenthAtTheFilesResolution) {
  // 480 ticks per quarter: 120 to the sixteenth, 60 is half of one and rounds up.
  const Result<ReducedMelody> r =
      ReduceToMelody({{59, 475, 60}, {485, 600, 62}, {660, 700, 64}, {719, 721, 65}}, 480, 0);
  ASSERT_TRUE(r);
  // 0..4 a quarter; 4..5 a sixteenth; 6..6 shorter than half a sixteenth keeps
  // one; 6..6 again, struck at the same place, the higher wins and the first is gone.
  EXPECT_EQ(r.value().events, Fields({{8, 2}, {10, 0}, {0, 0}, {13, 0}}));
}

TEST(MelodyReduction, NoMoreEventsThanAScoreHolds) {
  std::vector<TimedNote> full;
  for (int i = 0; i < ScoreEventStore::kCapacity; ++i) full.push_back({i, i + 1, 60});
  EXPECT_TRUE(Reduce(full));
  full.push_back({ScoreEventStore::kCapacity, ScoreEventStore::kCapacity + 1, 60});
  const Result<ReducedMelody> over = Reduce(full);
  ASSERT_FALSE(over);
  EXPECT_TRUE(over.reason().contains(QLatin1String("5000"))) << over.reason().toStdString();
  // A gap of millions of sixteenths is refused without making its rests.
  const Result<ReducedMelody> gap = Reduce({{0, 1, 60}, {int64_t{1} << 28, (int64_t{1} << 28) + 1, 60}});
  ASSERT_FALSE(gap);
  EXPECT_TRUE(gap.reason().contains(QLatin1String("5000")));
}

}  // namespace
}  // namespace pentara
