// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/PlaybackSchedule.h"

namespace pentara {
namespace {

using Kind = PlaybackItem::Kind;

constexpr int64_t kSixteenth = 60, kEighth = 120, kQuarter = 240, kHalf = 480, kWhole = 960;
constexpr int kC4 = 8;  // key 8 is MIDI note 60

// start ms, length ms, note, velocity, event (0 for a click).
struct Expected {
  double start;
  double length;
  int note;
  int velocity;
  int event;
};

struct Case {
  std::string name;
  std::vector<TimedEvent> events;
  PlaybackRequest request;
  int passes;
  std::vector<Expected> items;
};

PlaybackRequest Request(double bpm, int speed, int first = 1, int last = 0, int countIn = 0, int beats = 0,
                        int unit = 4) {
  PlaybackRequest r;
  r.quarterBpm = bpm;
  r.speedPercent = speed;
  r.first = first;
  r.last = last;
  r.countInBars = countIn;
  r.metreBeats = beats;
  r.metreBeatUnit = unit;
  return r;
}

PlaybackRequest Looping(PlaybackRequest r) {
  r.loop = true;
  return r;
}

TEST(PlaybackSchedule, TimesEveryItemFromTempoSpeedPassageAndCountIn) {
  const std::vector<TimedEvent> fiveValues = {{1, kSixteenth}, {2, kEighth}, {0, kQuarter}, {36, kHalf}, {kC4, kWhole}};
  const std::vector<Case> cases = {
      {"each value at its nominal length, 320 ms per quarter; a rest is silent",
       fiveValues,
       Request(187.5, 100),
       1,
       {{0, 80, 53, 80, 1}, {80, 160, 54, 80, 2}, {240, 320, 0, 0, 3}, {560, 640, 88, 80, 4}, {1200, 1280, 60, 80, 5}}},
      {"the score's tempo: 120 BPM",
       {{kC4, kQuarter}, {kC4, kEighth}},
       Request(120, 100),
       1,
       {{0, 500, 60, 80, 1}, {500, 250, 60, 80, 2}}},
      {"practice speed 50 % doubles every time",
       {{kC4, kQuarter}, {0, kEighth}, {kC4, kEighth}},
       Request(120, 50),
       1,
       {{0, 1000, 60, 80, 1}, {1000, 500, 0, 0, 2}, {1500, 500, 60, 80, 3}}},
      {"a passage starts at time 0 with its own first event",
       fiveValues,
       Request(187.5, 100, 2, 3),
       1,
       {{0, 160, 54, 80, 2}, {160, 320, 0, 0, 3}}},
      {"one bar of 3/4 counted in: accent, then the other beats, then the score",
       {{kC4, kQuarter}},
       Request(120, 100, 1, 0, 1, 3, 4),
       1,
       {{0, 250, 76, 80, 0}, {500, 250, 77, 80, 0}, {1000, 250, 77, 80, 0}, {1500, 500, 60, 80, 1}}},
      {"6/8 is counted in two dotted quarters, slowed down with the score",
       {{kC4, kEighth}},
       Request(120, 50, 1, 0, 1, 6, 8),
       1,
       {{0, 750, 76, 80, 0}, {1500, 750, 77, 80, 0}, {3000, 500, 60, 80, 1}}},
      {"no metre counts in four quarters; two bars accent each bar",
       {{kC4, kQuarter}},
       Request(240, 100, 1, 0, 2),
       1,
       {{0, 125, 76, 80, 0},
        {250, 125, 77, 80, 0},
        {500, 125, 77, 80, 0},
        {750, 125, 77, 80, 0},
        {1000, 125, 76, 80, 0},
        {1250, 125, 77, 80, 0},
        {1500, 125, 77, 80, 0},
        {1750, 125, 77, 80, 0},
        {2000, 250, 60, 80, 1}}},
      {"a loop plays the passage again right after its end, the count-in once",
       fiveValues,
       Looping(Request(187.5, 100, 4, 5, 1, 2, 2)),
       3,
       {{0, 320, 76, 80, 0},
        {640, 320, 77, 80, 0},
        {1280, 640, 88, 80, 4},
        {1920, 1280, 60, 80, 5},
        {3200, 640, 88, 80, 4},
        {3840, 1280, 60, 80, 5},
        {5120, 640, 88, 80, 4},
        {5760, 1280, 60, 80, 5}}},
      {"a plan that does not loop plays once however many passes are asked",
       {{kC4, kQuarter}},
       Request(187.5, 100),
       3,
       {{0, 320, 60, 80, 1}}},
      {"tied notes of one key sound as one; a tie to another key or a rest does not hold",
       {{kC4, kQuarter, true}, {kC4, kEighth, true}, {kC4, kEighth, true}, {9, kQuarter, true}, {0, kQuarter}},
       Request(187.5, 100),
       1,
       {{0, 640, 60, 80, 1}, {640, 320, 61, 80, 4}, {960, 320, 0, 0, 5}}},
      {"events of no length take no time",
       {{kC4, kQuarter}, {0, 0}, {kC4, kQuarter}},
       Request(187.5, 100),
       1,
       {{0, 320, 60, 80, 1}, {320, 320, 60, 80, 3}}},
      {"tempo, speed and passage outside their ranges are held at the nearest bound",
       {{kC4, kQuarter}, {kC4, kQuarter}},
       Request(1000, 10, -3, 99),
       1,
       {{0, 800, 60, 80, 1}, {800, 800, 60, 80, 2}}},
      {"an empty passage plays nothing", fiveValues, Request(187.5, 100, 4, 3), 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlaybackPlan plan = PlanPlayback(c.events, c.request);
    const std::vector<PlaybackItem> items = plan.Unrolled(c.passes);
    ASSERT_EQ(items.size(), c.items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      SCOPED_TRACE("item " + std::to_string(i));
      const Expected& e = c.items[i];
      EXPECT_NEAR(items[i].startMs, e.start, 1e-9);
      EXPECT_NEAR(items[i].lengthMs, e.length, 1e-9);
      EXPECT_EQ(items[i].note, e.note);
      EXPECT_EQ(items[i].velocity, e.velocity);
      EXPECT_EQ(items[i].event, e.event);
      const Kind kind = e.event == 0 ? Kind::kClick : (e.note == 0 ? Kind::kRest : Kind::kNote);
      EXPECT_EQ(items[i].kind, kind);
    }
  }
}

TEST(PlaybackSchedule, VelocityIsTheScoresOrMezzoForte) {
  PlaybackRequest r = Request(187.5, 100, 1, 0, 1);
  for (const auto& [asked, played] :
       std::vector<std::pair<int, int>>{{0, 80}, {-5, 80}, {30, 30}, {127, 127}, {200, 127}}) {
    r.velocity = asked;
    const std::vector<PlaybackItem> items = PlanPlayback({{kC4, kQuarter}}, r).Unrolled();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items.front().velocity, played) << asked;  // the click
    EXPECT_EQ(items.back().velocity, played) << asked;   // the note
  }
}

// Twenty passes of a passage whose values do not divide the millisecond (triplet
// eighths at 84 BPM, 238.095... ms each): every start is where the ticks put it.
TEST(PlaybackSchedule, LoopDoesNotDriftOverTwentyPasses) {
  std::vector<TimedEvent> events;
  for (int i = 0; i < 7; ++i) events.push_back({kC4 + i, 80});
  PlaybackRequest r = Looping(Request(84, 100, 1, 0, 1, 3, 4));
  const PlaybackPlan plan = PlanPlayback(events, r);
  const double msPerTick = 60000.0 / (84 * 240);
  EXPECT_NEAR(plan.PassMs(), 560 * msPerTick, 1e-9);
  EXPECT_NEAR(plan.CountInMs(), 720 * msPerTick, 1e-9);
  const std::vector<PlaybackItem> items = plan.Unrolled(20);
  ASSERT_EQ(items.size(), 3u + 7u * 20u);
  for (size_t k = 0; k < 20; ++k) {
    for (size_t i = 0; i < 7; ++i) {
      const PlaybackItem& item = items[3 + 7 * k + i];
      EXPECT_NEAR(item.startMs, (720 + 560 * k + 80 * i) * msPerTick, 1e-6);
      if (i + 1 < 7) {
        EXPECT_DOUBLE_EQ(item.startMs + item.lengthMs, items[3 + 7 * k + i + 1].startMs);
      }
    }
  }
  EXPECT_NEAR(plan.TotalMs(20), (720 + 560 * 20) * msPerTick, 1e-6);
}

TEST(PlaybackSchedule, EventsOfTheStoreKeepTheirNumbers) {
  ScoreEventStore store;
  store.AppendEvent(1, 0, 0, 24, 15, 0);  // sixteenth
  store.AppendEvent(0, 2, 0, 7, 0, 2);    // quarter rest
  store.AppendEvent(40, 2, 0, 0, 0, 0);   // a key outside the tables
  store.AppendEvent(36, 4, 0, 0, 0, 9);   // whole
  const std::vector<TimedEvent> events = TimedEventsOf(store);
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].ticks, kSixteenth);
  EXPECT_EQ(events[1].key, 0);
  EXPECT_EQ(events[1].ticks, kQuarter);
  EXPECT_EQ(events[2].ticks, 0);
  EXPECT_EQ(events[3].ticks, kWhole);
  const std::vector<PlaybackItem> items = PlanPlayback(events, {}).Unrolled();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[2].event, 4);
  EXPECT_DOUBLE_EQ(items[2].startMs, 400);
}

}  // namespace
}  // namespace pentara
