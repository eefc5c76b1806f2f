// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/MusicTables.h"
#include "model/PlaybackSchedule.h"
#include "model/ScoreFile.h"

namespace pentara {
namespace {

using Kind = PlaybackItem::Kind;

// Checks how a score, its properties and the practice options become a timed list of playback
// items. The small builders below make the input, PlanPlayback turns it into a plan, and Unrolled
// lays out the requested passes, with the count-in ahead of them. The table-driven test compares
// items field by field against literal microseconds; the second test compares a long loop with
// lengths computed in floating point, where rounding could build up. Nothing is shared between the
// tests but the constants and builders.
constexpr int kC4 = 8, kD4 = 10;  // MIDI notes 60 and 62
// At the default tempo these last 160, 320, 640 and 1280 ms, each value twice the one before.
constexpr int kEighth = 1, kQuarter = 2, kHalf = 3, kWhole = 4;

// The tie flag sits on the earlier note and points forward, so a tied pair is written as Note(k,
// d, true) followed by Note(k, d).
ScoreFields Note(int key, int duration, bool tie = false) {
  ScoreFields f = NoteFields(key, duration);
  f.extras.tieToNext = tie;
  return f;
}
ScoreFields Rest(int duration) { return RestFields(duration); }

// The defaults stand for a score that sets nothing: the cases expect 320 ms per quarter, a
// count-in of four quarters per bar, and velocity 80 for a property of 0.
ScoreProperties Props(double tempo = kDefaultQuarterBpm, Metre metre = {}, int velocity = 0) {
  ScoreProperties p;
  p.tempo = tempo;
  p.metre = metre;
  p.velocity = velocity;
  return p;
}

// The parameters are ordered by how often the cases need them, while the braces follow the order
// of the struct's fields, so loop moves from last to third. A last of -1 means to the end of the
// score.
PracticeOptions Practice(int first, int last, int countIn = 0, double speed = 1.0, bool loop = false) {
  return {first, last, loop, countIn, speed};
}

// start, slot and sound in microseconds, note, velocity, event (-1: a click).
struct Expected {
  // The slot is the time until the next item starts; the sound is how long the item is heard. They
  // differ for clicks (half the slot), for silent items (0) and for a tied note, which sounds on
  // through the slot of the held one.
  int64_t start, slot, sound;
  // Clicks are 76 on the first beat of a bar and 77 on the others. A note of 0 marks an item that
  // strikes nothing.
  int note, velocity, event;
};

struct Case {
  std::string name;
  std::vector<ScoreFields> score;
  ScoreProperties properties;
  PracticeOptions options;
  int passes;
  std::vector<Expected> items;
};

// The score is taken by value, so the caller's vector stays as it is and can serve other cases.
// With i = 1, four events play in the order 0 1 0 1 2 3.
std::vector<ScoreFields> WithRepeatAfter(std::vector<ScoreFields> score, size_t i) {
  score[i].extras.repeatEnd = true;
  return score;
}

TEST(PlaybackSchedule, TimesPassagesSpeedsLoopsAndCountIns) {
  const std::vector<ScoreFields> fourQuarters = {Note(kC4, kQuarter), Note(kD4, kQuarter), Note(kC4, kQuarter),
                                                 Note(kD4, kQuarter)};
  // Worked example for 6/8 at 120 BPM and half speed: a quarter is 500000 us, a dotted quarter
  // 750000, and half speed doubles that to 1500000. Two such beats fill the bar, so the eighth
  // starts at 3000000 and lasts 250000 * 2 = 500000. For the speed bounds, 0.1 is held at 0.25,
  // giving 320000 / 0.25 = 1280000, and 9.0 at 1.5, giving 500000 / 1.5 = 333333.
  const std::vector<Case> cases = {
      {"the whole score at 320 ms per quarter; a rest strikes nothing",
       {Note(kC4, kQuarter), Rest(kEighth), Note(kD4, kHalf)},
       Props(),
       {},
       1,
       {{0, 320000, 320000, 60, 80, 0}, {320000, 160000, 0, 0, 0, 1}, {480000, 640000, 640000, 62, 80, 2}}},
      {"the score's tempo and the practice speed: 120 BPM at half speed",
       {Note(kC4, kQuarter), Note(kC4, kEighth)},
       Props(120),
       Practice(0, -1, 0, 0.5),
       1,
       {{0, 1000000, 1000000, 60, 80, 0}, {1000000, 500000, 500000, 60, 80, 1}}},
      {"to the end of the score its repeats are followed",
       WithRepeatAfter(fourQuarters, 1),
       Props(),
       {},
       1,
       {{0, 320000, 320000, 60, 80, 0},
        {320000, 320000, 320000, 62, 80, 1},
        {640000, 320000, 320000, 60, 80, 0},
        {960000, 320000, 320000, 62, 80, 1},
        {1280000, 320000, 320000, 60, 80, 2},
        {1600000, 320000, 320000, 62, 80, 3}}},
      {"a passage starts at time 0 and is played as written",
       WithRepeatAfter(fourQuarters, 1),
       Props(),
       Practice(1, 2),
       1,
       {{0, 320000, 320000, 62, 80, 1}, {320000, 320000, 320000, 60, 80, 2}}},
      {"one bar of 3/4 counted in at 120: accent, two beats, then the score",
       {Note(kC4, kQuarter)},
       Props(120, {3, 4}),
       Practice(0, -1, 1),
       1,
       {{0, 500000, 250000, 76, 80, -1},
        {500000, 500000, 250000, 77, 80, -1},
        {1000000, 500000, 250000, 77, 80, -1},
        {1500000, 500000, 500000, 60, 80, 0}}},
      {"6/8 is counted in dotted quarters, slowed down with the score",
       {Note(kC4, kEighth)},
       Props(120, {6, 8}),
       Practice(0, -1, 1, 0.5),
       1,
       {{0, 1500000, 750000, 76, 80, -1},
        {1500000, 1500000, 750000, 77, 80, -1},
        {3000000, 500000, 500000, 60, 80, 0}}},
      {"no metre counts four quarters; each bar starts with the accent",
       {Note(kC4, kQuarter)},
       Props(240),
       Practice(0, -1, 2),
       1,
       {{0, 250000, 125000, 76, 80, -1},
        {250000, 250000, 125000, 77, 80, -1},
        {500000, 250000, 125000, 77, 80, -1},
        {750000, 250000, 125000, 77, 80, -1},
        {1000000, 250000, 125000, 76, 80, -1},
        {1250000, 250000, 125000, 77, 80, -1},
        {1500000, 250000, 125000, 77, 80, -1},
        {1750000, 250000, 125000, 77, 80, -1},
        {2000000, 250000, 250000, 60, 80, 0}}},
      {"a loop plays the passage again right after its end, the count-in once",
       {Note(kC4, kQuarter), Note(kD4, kHalf), Note(kC4, kWhole), Note(kD4, kQuarter)},
       Props(kDefaultQuarterBpm, {2, 2}),
       Practice(1, 2, 1, 1.0, true),
       3,
       {{0, 640000, 320000, 76, 80, -1},
        {640000, 640000, 320000, 77, 80, -1},
        {1280000, 640000, 640000, 62, 80, 1},
        {1920000, 1280000, 1280000, 60, 80, 2},
        {3200000, 640000, 640000, 62, 80, 1},
        {3840000, 1280000, 1280000, 60, 80, 2},
        {5120000, 640000, 640000, 62, 80, 1},
        {5760000, 1280000, 1280000, 60, 80, 2}}},
      {"a plan that does not loop plays once however many passes are asked",
       {Note(kC4, kQuarter)},
       Props(),
       {},
       3,
       {{0, 320000, 320000, 60, 80, 0}}},
      {"a tie sounds once and the held note strikes nothing",
       {Note(kC4, kQuarter, true), Note(kC4, kQuarter)},
       Props(),
       {},
       1,
       {{0, 320000, 640000, 60, 80, 0}, {320000, 320000, 0, 0, 0, 1}}},
      {"a note tied past the end of the passage stops there",
       {Note(kD4, kQuarter), Note(kC4, kQuarter, true), Note(kC4, kQuarter)},
       Props(),
       Practice(0, 1, 0, 1.0, true),
       2,
       {{0, 320000, 320000, 62, 80, 0},
        {320000, 320000, 320000, 60, 80, 1},
        {640000, 320000, 320000, 62, 80, 0},
        {960000, 320000, 320000, 60, 80, 1}}},
      {"speeds outside 0.25..1.5 are held at the nearest bound",
       {Note(kC4, kQuarter), Note(kC4, kQuarter)},
       Props(),
       Practice(0, -1, 0, 0.1),
       1,
       {{0, 1280000, 1280000, 60, 80, 0}, {1280000, 1280000, 1280000, 60, 80, 1}}},
      {"the score's velocity sounds the notes and the clicks",
       {Note(kC4, kQuarter)},
       Props(120, {1, 4}, 100),
       Practice(0, -1, 1, 9.0),
       1,
       {{0, 333333, 166666, 76, 100, -1}, {333333, 333333, 333333, 60, 100, 0}}},
      {"a passage past the end of the score ends with the score",
       fourQuarters,
       Props(),
       Practice(3, 99),
       1,
       {{0, 320000, 320000, 62, 80, 3}}},
      {"an empty passage plays nothing", fourQuarters, Props(), Practice(3, 2, 0, 1.0, true), 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<PlaybackItem> items =
        PlanPlayback(EventSequence(c.score), c.properties, c.options).Unrolled(c.passes);
    // A fatal check, because the loop below indexes both lists with the same i.
    ASSERT_EQ(items.size(), c.items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      SCOPED_TRACE("item " + std::to_string(i));
      const Expected& e = c.items[i];
      EXPECT_EQ(items[i].startUs, e.start);
      EXPECT_EQ(items[i].slotUs, e.slot);
      EXPECT_EQ(items[i].soundUs, e.sound);
      EXPECT_EQ(items[i].note, e.note);
      // A click has a note number but no event behind it, so its key is 0, as it is for silent
      // items.
      EXPECT_EQ(items[i].key, e.event >= 0 && e.note > 0 ? e.note - MidiBaseNote : 0);
      EXPECT_EQ(items[i].velocity, e.velocity);
      EXPECT_EQ(items[i].event, e.event);
      // The event is tested first, since clicks have a nonzero note and would otherwise count as
      // notes. Rests and held tied notes both end up as kSilent.
      const Kind kind = e.event < 0 ? Kind::kClick : (e.note == 0 ? Kind::kSilent : Kind::kNote);
      EXPECT_EQ(items[i].kind, kind);
    }
  }
}

// Twenty passes of a passage whose values do not divide the microsecond
// (triplet eighths at 84 BPM, 238095.24 us each) stay within 1 ms of where the
// exact lengths put them.
TEST(PlaybackSchedule, LoopDoesNotDriftOverTwentyPasses) {
  std::vector<ScoreFields> score;
  for (int i = 0; i < 7; ++i) {
    score.push_back(NoteFields(kC4 + i, kEighth));
    // Three in the time of two: an eighth at 84 BPM is 357142.86 us, and two thirds of it is
    // 238095.24.
    score.back().extras.tuplet = 3;
  }
  const PlaybackPlan plan = PlanPlayback(EventSequence(score), Props(84, {3, 4}), Practice(0, -1, 1, 1.0, true));
  const double usPerEighthTriplet = 60e6 / 84 / 3;
  // The count-in is one bar of 3/4, and three quarters equal nine triplet eighths.
  const double countIn = 9 * usPerEighthTriplet, pass = 7 * usPerEighthTriplet;
  const std::vector<PlaybackItem> items = plan.Unrolled(20);
  // Three clicks, then seven notes in each of the twenty passes: 143 items.
  ASSERT_EQ(items.size(), 3u + 7u * 20u);
  for (size_t k = 0; k < 20; ++k) {
    for (size_t i = 0; i < 7; ++i) {
      const PlaybackItem& item = items[3 + 7 * k + i];
      EXPECT_NEAR(static_cast<double>(item.startUs), countIn + pass * k + usPerEighthTriplet * i, 1000);
      if (i + 1 < 7) {
        // Exact, unlike the check above: within a pass the slots must join with no gap or overlap,
        // even where a start has been rounded.
        EXPECT_EQ(item.startUs + item.slotUs, items[3 + 7 * k + i + 1].startUs);
      }
    }
    // Each pass begins where the one before ended.
    if (k > 0) {
      // The first pass is left out because the item before it is a click, not the end of a pass.
      EXPECT_EQ(items[3 + 7 * k].startUs, items[3 + 7 * k - 1].startUs + items[3 + 7 * k - 1].slotUs);
    }
  }
  // The total includes the count-in: 9 + 140 = 149 triplet eighths, about 35.48 s.
  EXPECT_NEAR(static_cast<double>(plan.TotalUs(20)), countIn + 20 * pass, 1000);
}

}  // namespace
}  // namespace pentara
