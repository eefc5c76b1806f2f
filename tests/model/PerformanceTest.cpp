// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "model/Performance.h"
#include "model/ScoreFile.h"

namespace pentara {
namespace {

constexpr int kC4 = 8, kD4 = 10;
constexpr int kEighth = 1, kQuarter = 2, kHalf = 3;

ScoreFields Note(int key, int duration, EventExtras x = {}) {
  ScoreFields f = NoteFields(key, duration);
  f.extras = std::move(x);
  return f;
}

EventExtras With(void (*set)(EventExtras&)) {
  EventExtras x;
  set(x);
  return x;
}

std::vector<SoundingEvent> Play(const std::vector<ScoreFields>& score, PerformanceOptions options = {}) {
  return Perform(EventSequence(score), ScoreProperties{}, options);
}

TEST(Performance, ExactSlotsAtTheDefaultTempo) {
  // 320 ms a quarter: dotted quarter 480 ms, triplet eighths 106.667 ms each,
  // starts rounded once each, so three triplets end exactly on the quarter.
  const auto dotted = With([](EventExtras& x) { x.dots = 1; });
  const auto triplet = With([](EventExtras& x) { x.tuplet = 3; });
  const std::vector<SoundingEvent> s =
      Play({Note(kC4, kQuarter, dotted), Note(kD4, kEighth, triplet), Note(kD4, kEighth, triplet),
            Note(kD4, kEighth, triplet), ScoreFields(RestFields(kQuarter)), Note(kC4, kQuarter)});
  ASSERT_EQ(s.size(), 6u);
  EXPECT_EQ(s[0].slotUs, 480000);
  EXPECT_EQ(s[1].startUs, 480000);
  EXPECT_EQ(s[2].startUs, 586667);
  EXPECT_EQ(s[4].startUs, 800000);
  EXPECT_EQ(s[4].key, 0);  // a rest strikes nothing
  EXPECT_EQ(s[5].startUs, 1120000);
  EXPECT_EQ(s[5].soundUs, 320000);
  // Half speed doubles every time.
  EXPECT_EQ(Play({Note(kC4, kQuarter), Note(kC4, kQuarter)}, {.speed = 0.5})[1].startUs, 640000);
}

TEST(Performance, TiesStaccatoFermataAndGrace) {
  const auto tie = With([](EventExtras& x) { x.tieToNext = true; });
  const auto staccato = With([](EventExtras& x) { x.articulations = kStaccato; });
  const auto fermata = With([](EventExtras& x) { x.articulations = kFermata; });
  const auto grace = With([](EventExtras& x) { x.grace = true; });
  const std::vector<SoundingEvent> s =
      Play({Note(kC4, kHalf, tie), Note(kC4, kQuarter, tie), Note(kC4, kEighth), Note(kD4, kQuarter, staccato),
            Note(kC4, kQuarter, fermata), Note(kD4, kEighth, grace), Note(kC4, kQuarter)});
  ASSERT_EQ(s.size(), 7u);
  EXPECT_EQ(s[0].key, kC4);
  EXPECT_EQ(s[0].soundUs, 640000 + 320000 + 160000);  // one note for the whole tie
  EXPECT_EQ(s[1].key, 0);
  EXPECT_EQ(s[2].key, 0);
  EXPECT_EQ(s[3].soundUs, 160000);  // staccato: half its value
  EXPECT_EQ(s[3].slotUs, 320000);   // and silent for the rest
  EXPECT_EQ(s[4].slotUs, 640000);   // fermata: twice its value
  EXPECT_EQ(s[5].soundUs, 60000);   // grace: 60 ms (a quarter of 320 is more)
  EXPECT_EQ(s[6].startUs, s[5].startUs + 60000);
  EXPECT_EQ(s[6].slotUs, 320000 - 60000);
}

TEST(Performance, DynamicsHairpinsAndAccents) {
  const auto p = With([](EventExtras& x) { x.dynamic = Dynamic::kP; });
  const auto cresc = With([](EventExtras& x) { x.hairpin = Hairpin::kCrescendo; });
  const auto end = With([](EventExtras& x) { x.hairpin = Hairpin::kEnd; });
  const auto f = With([](EventExtras& x) { x.dynamic = Dynamic::kF; });
  const auto accent = With([](EventExtras& x) { x.articulations = kAccent; });
  const std::vector<SoundingEvent> s =
      Play({Note(kC4, kQuarter), Note(kC4, kQuarter, p), Note(kC4, kQuarter, cresc), Note(kC4, kQuarter),
            Note(kC4, kQuarter, end), Note(kC4, kQuarter, f), Note(kC4, kQuarter, accent)});
  std::vector<int> v;
  for (const SoundingEvent& e : s) v.push_back(e.velocity);
  // mf by default; p; a hairpin from p (49) toward f (96) over three notes; f; f + 20.
  EXPECT_EQ(v, (std::vector<int>{80, 49, 49, 73, 96, 96, 116}));
}

TEST(Performance, RepeatsExpandAndTiesDoNotJoinAcrossTheJump) {
  auto startRepeat = With([](EventExtras& x) { x.repeatStart = true; });
  auto endTied = With([](EventExtras& x) {
    x.repeatEnd = true;
    x.tieToNext = true;
  });
  const std::vector<SoundingEvent> s =
      Play({Note(kC4, kQuarter, startRepeat), Note(kC4, kQuarter, endTied), Note(kC4, kQuarter)});
  std::vector<int> order;
  for (const SoundingEvent& e : s) order.push_back(e.event);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 0, 1, 2}));
  EXPECT_EQ(s[2].key, kC4);  // struck again after the jump back
  EXPECT_EQ(s[4].key, 0);    // the tie from the last pass holds into event 2
  EXPECT_EQ(s[4].startUs, 4 * 320000);
}

}  // namespace
}  // namespace pentara
