// SPDX-License-Identifier: GPL-3.0-or-later
// "Accompagnamento": the chord symbols planned as block chords until the next
// symbol, and played on channel 3 against the fake clock.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "edit/Accompaniment.h"
#include "model/EventSequence.h"
#include "model/PlaybackSchedule.h"
#include "model/ScoreFile.h"
#include "sound/MidiPort.h"
#include "sound/ScorePlayer.h"
#include "support/FakePlatform.h"
#include "support/FakePlayerClock.h"
#include "support/RecordingMidiOutput.h"

namespace pentara::testing {
namespace {

constexpr int64_t kQuarterUs = 320'000;

ScoreFields Quarter(int key, std::string chord = {}) {
  ScoreFields f = NoteFields(key, 2);
  f.extras.chord = std::move(chord);
  return f;
}

// C for two beats, Am, a symbol that cannot be read (silence), G7 over B to the end.
std::vector<ScoreFields> Song() {
  return {Quarter(8, "C"), Quarter(10), Quarter(12, "Am"), Quarter(13, "Hx"), Quarter(15, "G7/B"), Quarter(17)};
}

struct Chord {
  size_t item;
  int64_t startUs;
  int64_t soundUs;
  std::vector<int> notes;
};

std::vector<Chord> ChordsOf(const PlaybackPlan& plan) {
  std::vector<Chord> chords;
  for (const AccompanimentNote& n : plan.Accompaniment()) {
    if (chords.empty() || chords.back().item != n.item) chords.push_back({n.item, n.startUs, n.soundUs, {}});
    EXPECT_EQ(n.soundUs, chords.back().soundUs);
    chords.back().notes.push_back(n.note);
  }
  return chords;
}

TEST(Accompaniment, EachSymbolSoundsUntilTheNextOne) {
  const std::vector<ScoreFields> song = Song();
  const EventSequence events(song);
  PlaybackPlan plan = PlanPlayback(events, NewScoreProperties());
  AddAccompaniment(plan, events);
  const std::vector<Chord> chords = ChordsOf(plan);
  ASSERT_EQ(chords.size(), 3U);
  EXPECT_EQ(chords[0].startUs, 0);
  EXPECT_EQ(chords[0].soundUs, 2 * kQuarterUs);
  EXPECT_EQ(chords[0].notes, (std::vector<int>{36, 48, 52, 55}));  // C2, then C3 E3 G3
  EXPECT_EQ(chords[1].item, 2U);
  EXPECT_EQ(chords[1].soundUs, kQuarterUs);  // ended by the symbol that cannot be read
  EXPECT_EQ(chords[1].notes, (std::vector<int>{45, 57, 60, 64}));
  EXPECT_EQ(chords[2].startUs, 4 * kQuarterUs);
  EXPECT_EQ(chords[2].soundUs, 2 * kQuarterUs);                        // to the end of the pass
  EXPECT_EQ(chords[2].notes, (std::vector<int>{47, 55, 59, 62, 65}));  // B2 under G7
  EXPECT_LT(plan.Accompaniment().front().velocity, plan.Pass().front().velocity);

  // A passage from the second note starts with the C that holds there.
  PracticeOptions passage;
  passage.first = 1;
  passage.last = 2;
  PlaybackPlan part = PlanPlayback(events, NewScoreProperties(), passage);
  AddAccompaniment(part, events);
  const std::vector<Chord> partChords = ChordsOf(part);
  ASSERT_EQ(partChords.size(), 2U);
  EXPECT_EQ(partChords[0].notes.front(), 36);
  EXPECT_EQ(partChords[0].soundUs, kQuarterUs);
  EXPECT_EQ(partChords[1].soundUs, kQuarterUs);  // Am, to the passage's end

  // Without symbols there is nothing to play.
  const std::vector<ScoreFields> plain = {Quarter(8), Quarter(10)};
  PlaybackPlan none = PlanPlayback(EventSequence(plain), NewScoreProperties());
  AddAccompaniment(none, EventSequence(plain));
  EXPECT_TRUE(none.Accompaniment().empty());
}

TEST(Accompaniment, ThePlayerStrikesTheChordsOnChannelThreeAndStopSilencesThem) {
  FakePlatform platform;
  FakePlayerClock clock;
  MidiRecord midi;
  MidiPort port(platform, [&] {
    return MidiOpenResult(std::unique_ptr<MidiOutput>(std::make_unique<RecordingMidiOutput>(midi, clock.ms)));
  });
  port.OpenMidiPort();
  ScorePlayer player(port, clock);
  const std::vector<ScoreFields> song = Song();
  const EventSequence events(song);
  PlaybackPlan plan = PlanPlayback(events, NewScoreProperties());
  AddAccompaniment(plan, events);
  player.Play(std::move(plan));
  clock.Settle();
  const auto count = [&](int status, long long atMs) {
    int n = 0;
    for (const MidiMessage& m : midi.messages) n += m.status == status && m.atMs == atMs ? 1 : 0;
    return n;
  };
  EXPECT_EQ(count(0x92, 0), 4);  // the C chord with the first note
  EXPECT_EQ(count(0x91, 0), 1);
  clock.AdvanceTo(640);
  EXPECT_EQ(count(0x82, 640), 4);  // C released, then Am struck
  EXPECT_EQ(count(0x92, 640), 4);
  clock.AdvanceTo(1300);
  player.Stop();
  int on = 0, off = 0;
  for (const MidiMessage& m : midi.messages) {
    on += m.status == 0x92 ? 1 : 0;
    off += m.status == 0x82 ? 1 : 0;
  }
  EXPECT_EQ(on, 13);
  EXPECT_EQ(off, on);  // nothing of the accompaniment is left sounding
}

}  // namespace
}  // namespace pentara::testing
