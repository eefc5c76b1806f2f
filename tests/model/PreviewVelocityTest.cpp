// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "model/PlaybackSchedule.h"
#include "model/PreviewVelocity.h"
#include "model/ScoreFile.h"

namespace pentara {
namespace {

// Checks that the loudness computed for a single event agrees with the loudness the playback plan
// gives the same event. One score with marks, a hairpin, accents and a rest goes through both
// PlanPlayback and PreviewVelocity, and a few literal values pin the result down so that the two
// cannot merely agree on a wrong number. A second test covers indexes that name no event.
constexpr int kC4 = 8, kD4 = 10;
constexpr int kQuarter = 2;

// The accent is or-ed in, so articulation bits already set by NoteFields would be kept.
ScoreFields Note(int key, Dynamic dynamic = Dynamic::kNone, Hairpin hairpin = Hairpin::kNone, bool accent = false) {
  ScoreFields f = NoteFields(key, kQuarter);
  f.extras.dynamic = dynamic;
  f.extras.hairpin = hairpin;
  if (accent) f.extras.articulations |= kAccent;
  return f;
}

ScoreProperties WithVelocity(int velocity) {
  ScoreProperties p;
  p.velocity = velocity;
  return p;
}

// Each note sounds on its own exactly as loud as in the playback.
TEST(PreviewVelocity, EveryNoteAsLoudAsInThePlayback) {
  // The positions matter: the literal checks at the end of the test refer to events 0, 6 and 8.
  const std::vector<ScoreFields> score = {
      Note(kC4),                                       // before any mark: the properties' velocity
      Note(kD4, Dynamic::kP),                          // its own mark
      Note(kC4),                                       // the mark in force
      Note(kD4, Dynamic::kNone, Hairpin::kCrescendo),  // a hairpin toward the next mark
      Note(kC4),
      Note(kD4, Dynamic::kNone, Hairpin::kEnd),
      Note(kC4, Dynamic::kF, Hairpin::kNone, true),  // accented
      ScoreFields(RestFields(kQuarter)),
      Note(kD4, Dynamic::kFF, Hairpin::kNone, true)};  // clamped to 127
  const EventSequence events(score);
  for (const int velocity : {0, 40, 127}) {
    const ScoreProperties properties = WithVelocity(velocity);
    const PlaybackPlan plan = PlanPlayback(events, properties);
    // The score has no repeats, so a pass holds one item per event, the rest included.
    ASSERT_EQ(plan.Pass().size(), score.size());
    for (const PlaybackItem& item : plan.Pass()) {
      // The rest strikes nothing, so there is no loudness to compare.
      if (item.kind != PlaybackItem::Kind::kNote) continue;
      EXPECT_EQ(PreviewVelocity(events, properties, item.event), item.velocity)
          << "event " << item.event << ", velocity property " << velocity;
    }
  }
  EXPECT_EQ(PreviewVelocity(events, ScoreProperties{}, 0), kDefaultVelocity);
  EXPECT_EQ(PreviewVelocity(events, WithVelocity(40), 0), 40);
  // The mark f gives 96 and the accent adds 20, making 116, still below the limit of 127.
  EXPECT_EQ(PreviewVelocity(events, ScoreProperties{}, 6), 96 + 20);
  EXPECT_EQ(PreviewVelocity(events, ScoreProperties{}, 8), 127);
}

TEST(PreviewVelocity, OutsideTheScoreTheProperties) {
  const std::vector<ScoreFields> score = {Note(kC4, Dynamic::kPP)};
  const EventSequence events(score);
  EXPECT_EQ(PreviewVelocity(events, ScoreProperties{}, -1), kDefaultVelocity);
  // Index 1 is one past the only event; the pp mark on event 0 must not carry over to it.
  EXPECT_EQ(PreviewVelocity(events, WithVelocity(64), 1), 64);
  // The limit of 127 also holds when the value comes straight from the properties.
  EXPECT_EQ(PreviewVelocity(EventSequence(std::vector<ScoreFields>{}), WithVelocity(200), 0), 127);
}

}  // namespace
}  // namespace pentara
