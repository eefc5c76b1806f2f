// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ScoreBuilder.h"
#include "interchange/MelodyReduction.h"

namespace pentara {
namespace {

using test_scores::Fields;
using test_scores::Held;
using test_scores::HeldFields;

// At 4 ticks per quarter a tick is a sixteenth.
Result<ReducedMelody> Reduce(std::vector<TimedNote> notes, int64_t end = 0) {
  // An end of 0 adds no rests after the last note; a larger one fills the time up to it. The
  // vector is taken by value and moved on, so a caller's own list stays as it was.
  return ReduceToMelody(std::move(notes), 4, end);
}

// The time line is cut wherever the top sounding note changes. A held 60 from 0 to 8 under a 72
// from 4 to 6 gives a quarter, an eighth of the 72, and then an eighth of the 60 struck anew,
// without a tie.
TEST(MelodyReduction, OverlapsKeepTheHighestSoundingNote) {
  struct Case {
    const char* what;
    std::vector<TimedNote> notes;
    // Key and duration code: the key is the MIDI number less 52, so 60 is 8, and 0 is a rest. Code
    // d lasts 1 << d sixteenths, so 2 is a quarter.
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
    // A failed reduction ends the whole test here, because the lines below read value().
    ASSERT_TRUE(r) << c.what;
    EXPECT_EQ(r.value().events, Fields(c.events)) << c.what;
    // A note hidden or interrupted by a higher one does not count as shortened.
    EXPECT_EQ(r.value().shortenedNotes, 0) << c.what;
  }
}

TEST(MelodyReduction, NotesKeepTheirLengthAsOneValueOrTiedPieces) {
  struct Case {
    const char* what;
    std::vector<TimedNote> notes;
    // Key, duration code, dotted, triplet, tied to the next event. Seven sixteenths are a dotted
    // quarter (6) tied to a sixteenth (1).
    std::vector<Held> events;
    // The bar length in whole notes: 3/4 is 12 sixteenths, so a note from 8 to 14 is cut at 12
    // into 4 + 2.
    Fraction bar = {};
    // The pickup moves the first bar line: with 1/4 in 3/4 the lines fall at 4 and 16, and the
    // note between them stays one dotted half.
    Fraction pickup = {};
  };
  const Case cases[] = {
      {"a sixteenth", {{0, 1, 60}}, {{8, 0}}},
      {"a dotted eighth", {{0, 3, 60}}, {{8, 1, true}}},
      {"a dotted quarter and an eighth", {{0, 6, 60}, {6, 8, 62}}, {{8, 2, true}, {10, 1}}},
      {"five sixteenths", {{0, 5, 60}}, {{8, 2, false, false, true}, {8, 0}}},
      {"seven sixteenths", {{0, 7, 60}}, {{8, 2, true, false, true}, {8, 0}}},
      {"a whole and a quarter", {{0, 20, 60}}, {{8, 4, false, false, true}, {8, 2}}},
      {"rests stay plain values", {{7, 8, 60}}, {{0, 2}, {0, 1}, {0, 0}, {8, 0}}},
      {"tied over the bar line of 3/4", {{8, 14, 60}}, {{0, 3}, {8, 2, false, false, true}, {8, 1}}, Fraction(3, 4)},
      {"after a pickup of a quarter in 3/4",
       {{0, 4, 60}, {4, 16, 62}, {16, 20, 64}},
       {{8, 2}, {10, 3, true}, {12, 2}},
       Fraction(3, 4),
       Fraction(1, 4)},
      {"a rest across the bar line", {{0, 2, 60}, {6, 8, 62}}, {{8, 1}, {0, 1}, {0, 1}, {10, 1}}, Fraction(1, 4)},
  };
  for (const Case& c : cases) {
    const Result<ReducedMelody> r = ReduceToMelody(c.notes, 4, 0, c.bar, c.pickup);
    ASSERT_TRUE(r) << c.what;
    EXPECT_EQ(r.value().events, HeldFields(c.events)) << c.what;
    EXPECT_EQ(r.value().shortenedNotes, 0) << c.what;
  }
}

// A sixteenth is 120 ticks here and a triplet eighth 160. Nearness alone does not decide: the lone
// onset at 640 lies exactly on a triplet place, yet goes to 600, while onsets at 640 and 800
// together make the quarter a triplet.
TEST(MelodyReduction, EachQuarterOnTheGridItsNotesLieNearer) {
  struct Case {
    const char* what;
    std::vector<TimedNote> notes;
    std::vector<Held> events;
    // Counts starts that left their played tick, not ends: 0, 170 and 315 go to 0, 160 and 320,
    // which is two.
    int movedOnsets;
  };
  // 480 ticks per quarter.
  const Case cases[] = {
      {"triplet eighths, then a quarter",
       {{0, 160, 60}, {160, 320, 62}, {320, 480, 64}, {480, 960, 65}},
       {{8, 1, false, true}, {10, 1, false, true}, {12, 1, false, true}, {13, 2}},
       0},
      {"triplet eighths played unevenly",
       {{0, 150, 60}, {170, 305, 62}, {315, 470, 64}},
       {{8, 1, false, true}, {10, 1, false, true}, {12, 1, false, true}},
       2},
      {"quarter triplets over two quarters",
       {{0, 320, 60}, {320, 640, 62}, {640, 960, 64}},
       {{8, 2, false, true}, {10, 2, false, true}, {12, 2, false, true}},
       0},
      {"one onset near a triplet place is a sixteenth played late",
       {{0, 640, 60}, {640, 960, 62}},
       {{8, 2, false, false, true}, {8, 0}, {10, 1, true}},
       1},
      {"a quarter held into a triplet",
       {{0, 640, 60}, {640, 800, 62}, {800, 960, 64}},
       {{8, 2, false, false, true}, {8, 1, false, true}, {10, 1, false, true}, {12, 1, false, true}},
       0},
      {"sixteenths played a little late stay sixteenths",
       {{10, 120, 60}, {130, 240, 62}, {250, 480, 64}},
       {{8, 0}, {10, 0}, {12, 1}},
       3},
      {"a dotted eighth and a sixteenth", {{0, 360, 60}, {360, 480, 62}}, {{8, 1, true}, {10, 0}}, 0},
  };
  for (const Case& c : cases) {
    const Result<ReducedMelody> r = ReduceToMelody(c.notes, 480, 0);
    ASSERT_TRUE(r) << c.what;
    EXPECT_EQ(r.value().events, HeldFields(c.events)) << c.what;
    EXPECT_EQ(r.value().movedOnsets, c.movedOnsets) << c.what;
  }
}

TEST(MelodyReduction, GapsBecomeTheFewestRestsUpToTheEnd) {
  // A whole rest before the first note; five sixteenths between the notes; 23
  // sixteenths after the last one up to the track's end.
  const Result<ReducedMelody> r = Reduce({{16, 17, 60}, {22, 23, 62}}, 46);
  ASSERT_TRUE(r);
  // Rests are split largest first and never dotted: 5 is 4 + 1, and 23 is 16 + 4 + 2 + 1.
  EXPECT_EQ(r.value().events, Fields({{0, 4}, {8, 0}, {0, 2}, {0, 0}, {10, 0}, {0, 4}, {0, 2}, {0, 1}, {0, 0}}));
  // An end before the last note's end adds nothing.
  EXPECT_EQ(Reduce({{0, 4, 60}}, 2).value().events, Fields({{8, 2}}));
}

TEST(MelodyReduction, NotesOutsideTheKeyboardMoveByOctaves) {
  // The keyboard spans MIDI 53 to 88, keys 1 to 36. A note outside moves by octaves just until it
  // fits: 127 comes down four to 79, key 27.
  const std::pair<int, int> cases[] = {{53, 1}, {88, 36}, {52, 12}, {40, 12}, {0, 8}, {89, 25}, {100, 36}, {127, 27}};
  for (const auto& [midi, key] : cases) {
    // Starts as true so that a call which leaves the flag unset fails for the notes within range.
    bool moved = true;
    EXPECT_EQ(KeyForMidiNote(midi, &moved), key) << midi;
    EXPECT_EQ(moved, midi < 53 || midi > 88) << midi;
  }
  const Result<ReducedMelody> r = Reduce({{0, 1, 40}, {1, 2, 60}, {2, 3, 100}});
  EXPECT_EQ(r.value().movedNotes, 2);
  EXPECT_EQ(r.value().events, Fields({{12, 0}, {8, 0}, {36, 0}}));
}

TEST(MelodyReduction, RoundsToTheNearestSixteenthAtTheFilesResolution) {
  // 480 ticks per quarter: 120 to the sixteenth.
  const Result<ReducedMelody> r =
      ReduceToMelody({{59, 475, 60}, {485, 600, 62}, {719, 721, 64}, {720, 722, 65}}, 480, 0);
  ASSERT_TRUE(r);
  // 0..4 a quarter; 4..5 a sixteenth; 6..6 shorter than half a sixteenth keeps
  // one; 6..6 again, struck at the same place, the higher wins and the first is gone.
  EXPECT_EQ(r.value().events, Fields({{8, 2}, {10, 0}, {0, 0}, {13, 0}}));
  // The 64 that lost its place to the 65 is dropped without being counted as a merged grace note.
  EXPECT_EQ(r.value().mergedGraceNotes, 0);
}

TEST(MelodyReduction, NoMoreEventsThanAScoreHolds) {
  std::vector<TimedNote> full;
  // Touching sixteenths of one pitch stay separate events, so this fills the score exactly to its
  // capacity.
  for (int i = 0; i < ScoreEventStore::kCapacity; ++i) full.push_back({i, i + 1, 60});
  EXPECT_TRUE(Reduce(full));
  full.push_back({ScoreEventStore::kCapacity, ScoreEventStore::kCapacity + 1, 60});
  const Result<ReducedMelody> over = Reduce(full);
  ASSERT_FALSE(over);
  // The limit is spelled out here, not taken from kCapacity, so the reason's text must keep these
  // digits.
  EXPECT_TRUE(over.reason().contains(QLatin1String("5000"))) << over.reason().toStdString();
  // A gap of millions of sixteenths is refused without making its rests.
  const Result<ReducedMelody> gap = Reduce({{0, 1, 60}, {int64_t{1} << 28, (int64_t{1} << 28) + 1, 60}});
  // Even as whole rests the gap would need over sixteen million events.
  ASSERT_FALSE(gap);
  EXPECT_TRUE(gap.reason().contains(QLatin1String("5000")));
}

}  // namespace
}  // namespace pentara
