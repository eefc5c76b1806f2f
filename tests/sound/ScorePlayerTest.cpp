// SPDX-License-Identifier: GPL-3.0-or-later
// The player's thread against a recording output, on the fake clock (and once on
// the steady clock, for the order of its queued reports).
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "model/EventSequence.h"
#include "model/PlaybackSchedule.h"
#include "sound/MidiPort.h"
#include "sound/PlayerClock.h"
#include "sound/ScorePlayer.h"
#include "support/FakePlatform.h"
#include "support/FakePlayerClock.h"
#include "support/RecordingMidiOutput.h"

namespace pentara::testing {
namespace {

constexpr uint8_t kOn = 0x91;

class ScorePlayerTest : public ::testing::Test {
 protected:
  ScorePlayerTest() {
    port.OpenMidiPort();
    // Reports are taken on the player's thread as they are made; they are read
    // once the clock has settled.
    QObject::connect(
        &player, &ScorePlayer::EventStarted, &player,
        [this](int run, int index) { Report(QStringLiteral("start %1/%2").arg(run).arg(index)); },
        Qt::DirectConnection);
    QObject::connect(
        &player, &ScorePlayer::EventEnded, &player,
        [this](int run, int index) { Report(QStringLiteral("end %1/%2").arg(run).arg(index)); }, Qt::DirectConnection);
    QObject::connect(
        &player, &ScorePlayer::PlaybackEnded, &player, [this](int run) { Report(QStringLiteral("ended %1").arg(run)); },
        Qt::DirectConnection);
    QObject::connect(
        &player, &ScorePlayer::NoteStarted, &player, [this](int key) { Report(QStringLiteral("on %1").arg(key)); },
        Qt::DirectConnection);
    QObject::connect(
        &player, &ScorePlayer::NoteEnded, &player, [this](int key) { Report(QStringLiteral("off %1").arg(key)); },
        Qt::DirectConnection);
  }

  void Report(const QString& what) {
    const std::lock_guard lock(reportsMutex);
    reports << what;
  }
  QStringList Reports() {
    const std::lock_guard lock(reportsMutex);
    return reports;
  }
  // Note number and time of every message, Note Offs negative.
  std::vector<std::pair<int, long long>> Sent() const {
    std::vector<std::pair<int, long long>> sent;
    for (const MidiMessage& m : midi.messages) sent.emplace_back(m.status == kOn ? m.data1 : -m.data1, m.atMs);
    return sent;
  }

  FakePlatform platform;
  FakePlayerClock clock;
  MidiRecord midi;
  MidiPort port{
      platform, [this] {
        return MidiOpenResult(std::unique_ptr<MidiOutput>(std::make_unique<RecordingMidiOutput>(midi, clock.ms)));
      }};
  std::mutex reportsMutex;
  QStringList reports;
  ScorePlayer player{port, clock};  // last: its thread ends before the rest goes
};

using Sends = std::vector<std::pair<int, long long>>;

TEST_F(ScorePlayerTest, EachEventStartsAtTheStartPlusTheValuesBeforeIt) {
  // A quarter note (key 1, note 53), an eighth rest, a whole note (key 36, note 88).
  const int run = player.Play({{1, 1, 2}, {2, 0, 1}, {3, 36, 4}});
  clock.Settle();
  EXPECT_EQ(Sent(), (Sends{{53, 0}}));
  // Nothing is sent a millisecond before a deadline; everything due is sent at it.
  clock.AdvanceTo(319);
  EXPECT_EQ(Sent().size(), 1u);
  clock.AdvanceTo(320);
  EXPECT_EQ(Sent(), (Sends{{53, 0}, {-53, 320}}));
  clock.AdvanceTo(479);
  EXPECT_EQ(Sent().size(), 2u);
  clock.AdvanceTo(480);
  EXPECT_EQ(Sent().back(), std::make_pair(88, 480LL));
  EXPECT_TRUE(player.IsPlaying());
  clock.AdvanceTo(480 + 1280);
  EXPECT_EQ(Sent(), (Sends{{53, 0}, {-53, 320}, {88, 480}, {-88, 1760}}));
  EXPECT_FALSE(player.IsPlaying());
  const QString r = QString::number(run);
  EXPECT_EQ(Reports(),
            QStringList({"on 1", "start " + r + "/1", "off 1", "end " + r + "/1", "start " + r + "/2",
                         "end " + r + "/2", "on 36", "start " + r + "/3", "off 36", "end " + r + "/3", "ended " + r}));
}

TEST_F(ScorePlayerTest, AClockFoundLateSendsWhatIsDueInOrder) {
  player.Play({{1, 1, 0}, {2, 2, 0}, {3, 3, 0}});
  clock.Settle();
  clock.AdvanceTo(1000);  // the thread was held up past every deadline
  EXPECT_EQ(Sent(), (Sends{{53, 0}, {-53, 1000}, {54, 1000}, {-54, 1000}, {55, 1000}, {-55, 1000}}));
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ScorePlayerTest, StopSilencesTheSoundingNoteBeforeItReturns) {
  const int run = player.Play({{4, 8, 4}, {5, 10, 4}});
  clock.Settle();
  clock.AdvanceTo(300);  // 300 ms into the whole note
  player.Stop();
  EXPECT_EQ(Sent(), (Sends{{60, 0}, {-60, 300}}));
  EXPECT_FALSE(player.IsPlaying());
  clock.AdvanceTo(5000);
  EXPECT_EQ(Sent().size(), 2u);
  const QString r = QString::number(run);
  EXPECT_EQ(Reports(), QStringList({"on 8", "start " + r + "/4", "off 8", "end " + r + "/4", "ended " + r}));
  // A Stop with nothing playing sends and reports nothing.
  player.Stop();
  clock.Settle();
  EXPECT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Reports().size(), 5);
}

TEST_F(ScorePlayerTest, APreviewEndsAfterItsValueOrWhenTheNextNoteStarts) {
  player.Preview(8, 4);  // a whole note: Note On at once
  EXPECT_EQ(Sent(), (Sends{{60, 0}}));
  clock.AdvanceTo(100);
  player.Preview(10, 2, {}, 320.0, 40);  // the next note cuts it
  EXPECT_EQ(Sent(), (Sends{{60, 0}, {-60, 100}, {62, 100}}));
  // At the velocity asked for: mezzo forte unless the caller gives the score's.
  EXPECT_EQ(midi.messages[0].data2, kDefaultVelocity);
  EXPECT_EQ(midi.messages[2].data2, 40);
  clock.AdvanceTo(419);
  EXPECT_EQ(Sent().size(), 3u);
  clock.AdvanceTo(420);
  EXPECT_EQ(Sent(), (Sends{{60, 0}, {-60, 100}, {62, 100}, {-62, 420}}));
  EXPECT_EQ(Reports(), QStringList({"on 8", "off 8", "on 10", "off 10"}));
  // Keys and values outside the tables sound nothing.
  player.Preview(0, 2);
  player.Preview(37, 2);
  player.Preview(8, 5);
  clock.Advance(2000);
  EXPECT_EQ(Sent().size(), 4u);
}

// What the editor does when an edit comes during a playback, at the player's
// level: a new note, a new playback or a preview ends the sounding one first.
TEST_F(ScorePlayerTest, APreviewOrANewPlaybackStopsTheRunningOneFirst) {
  const int first = player.Play({{1, 8, 4}, {2, 10, 4}});
  clock.Settle();
  clock.AdvanceTo(200);
  player.Preview(12, 2);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(Sent(), (Sends{{60, 0}, {-60, 200}, {64, 200}}));
  const int second = player.Play({{1, 8, 0}});
  EXPECT_NE(first, second);
  clock.Settle();
  clock.AdvanceTo(280);
  EXPECT_EQ(Sent(), (Sends{{60, 0}, {-60, 200}, {64, 200}, {-64, 200}, {60, 200}, {-60, 280}}));
  const QString a = QString::number(first), b = QString::number(second);
  EXPECT_EQ(Reports(), QStringList({"on 8", "start " + a + "/1", "off 8", "end " + a + "/1", "ended " + a, "on 12",
                                    "off 12", "on 8", "start " + b + "/1", "off 8", "end " + b + "/1", "ended " + b}));
}

// Plans of the score's own playback: exact lengths, ties, repeats, practice.
struct PlanCase {
  const char* name;
  std::vector<ScoreFields> events;
  PracticeOptions options;
  Sends sent;          // Note Ons and Offs of the live channel, in order
  QStringList starts;  // events reported as started, in order
  ScoreProperties properties = NewScoreProperties();
};

EventExtras Dotted() {
  EventExtras e;
  e.dots = 1;
  return e;
}
EventExtras Tied() {
  EventExtras e;
  e.tieToNext = true;
  return e;
}
EventExtras RepeatEnd() {
  EventExtras e;
  e.repeatEnd = true;
  return e;
}

// An eighth of key `key` with the form's marks: a start-repeat before it, the
// ending it lies in, an end-repeat after it.
ScoreFields FormEighth(int key, bool start = false, int ending = 0, bool end = false) {
  EventExtras e;
  e.repeatStart = start;
  e.ending = static_cast<int8_t>(ending);
  e.repeatEnd = end;
  return ScoreFields(key, 1, 0, 0, 0, 0, e);
}

// Note Ons and Offs of eighths (160 ms each) played one after the other.
Sends Eighths(std::initializer_list<int> midiNotes) {
  Sends sent;
  long long at = 0;
  for (int n : midiNotes) {
    sent.emplace_back(n, at);
    sent.emplace_back(-n, at + 160);
    at += 160;
  }
  return sent;
}

ScoreProperties TwoFourWithAnEighthPickup() {
  ScoreProperties p = NewScoreProperties();
  p.metre = {2, 4};
  p.pickup = Fraction(1, 8);
  return p;
}

TEST_F(ScorePlayerTest, PlansPlayTheExactLengthsTiesAndRepeats) {
  const std::vector<PlanCase> cases = {
      // A dotted quarter lasts 480 ms at 320 ms a quarter, then an eighth.
      {"dotted",
       {ScoreFields(1, 2, 0, 0, 0, 0, Dotted()), ScoreFields(3, 1, 0, 0, 0, 0)},
       {},
       {{53, 0}, {-53, 480}, {55, 480}, {-55, 640}},
       {"1", "2"}},
      // Two tied quarters sound once, for 640 ms; both events are marked.
      {"tie",
       {ScoreFields(5, 2, 0, 0, 0, 0, Tied()), ScoreFields(5, 2, 0, 0, 0, 0), ScoreFields(6, 2, 0, 0, 0, 0)},
       {},
       {{57, 0}, {-57, 640}, {58, 640}, {-58, 960}},
       {"1", "2", "3"}},
      // A repeat plays the passage twice.
      {"repeat",
       {ScoreFields(1, 2, 0, 0, 0, 0), ScoreFields(2, 2, 0, 0, 0, 0, RepeatEnd())},
       {},
       {{53, 0}, {-53, 320}, {54, 320}, {-54, 640}, {53, 640}, {-53, 960}, {54, 960}, {-54, 1280}},
       {"1", "2", "1", "2"}},
      // From the second event, at half speed.
      {"from and speed",
       {ScoreFields(1, 2, 0, 0, 0, 0), ScoreFields(2, 2, 0, 0, 0, 0)},
       {.first = 1, .speed = 0.5},
       {{54, 0}, {-54, 640}},
       {"2"}},
      // A two-part tune, each half repeated with a first and a second ending.
      {"two parts with endings",
       {FormEighth(1, true), FormEighth(2, false, 1, true), FormEighth(3, false, 2), FormEighth(4, true),
        FormEighth(5, false, 1, true), FormEighth(6, false, 2)},
       {},
       Eighths({53, 54, 53, 55, 56, 57, 56, 58}),
       {"1", "2", "1", "3", "4", "5", "4", "6"}},
      // A pickup sounds at once, and a repeat without a start goes back to it.
      {"pickup",
       {FormEighth(1), ScoreFields(2, 2, 0, 0, 0, 0), FormEighth(3, false, 0, true)},
       {},
       {{53, 0},
        {-53, 160},
        {54, 160},
        {-54, 480},
        {55, 480},
        {-55, 640},
        {53, 640},
        {-53, 800},
        {54, 800},
        {-54, 1120},
        {55, 1120},
        {-55, 1280}},
       {"1", "2", "3", "1", "2", "3"},
       TwoFourWithAnEighthPickup()},
      // From inside a repeated section: the rest of it, back to its start, then on.
      {"from inside a repeat",
       {FormEighth(1), FormEighth(2, true), FormEighth(3, false, 0, true), FormEighth(4)},
       {.first = 2},
       Eighths({55, 54, 55, 56}),
       {"3", "2", "3", "4"}},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.name);
    midi.messages.clear();
    {
      const std::lock_guard lock(reportsMutex);
      reports.clear();
    }
    const long long t0 = clock.ms;
    player.Play(PlanPlayback(EventSequence(c.events), c.properties, c.options));
    clock.Settle();
    for (long long t = 10; t <= 2000; t += 10) clock.AdvanceTo(t0 + t);  // every deadline is a multiple of 10 ms
    Sends sent;
    for (const auto& [note, at] : Sent()) sent.emplace_back(note, at - t0);
    EXPECT_EQ(sent, c.sent);
    QStringList starts;
    for (const QString& r : Reports())
      if (r.startsWith("start ")) starts << r.section('/', 1);
    EXPECT_EQ(starts, c.starts);
    EXPECT_FALSE(player.IsPlaying());
  }
}

TEST_F(ScorePlayerTest, ACountInClicksOnChannelTenAndALoopPlaysUntilStop) {
  const std::vector<ScoreFields> events = {ScoreFields(1, 2, 0, 0, 0, 0)};
  PracticeOptions options;
  options.countInBars = 1;
  options.loop = true;
  player.Play(PlanPlayback(EventSequence(events), NewScoreProperties(), options));
  clock.Settle();
  clock.AdvanceTo(4 * 320 + 3 * 320 - 1);  // four clicks of 4/4, then three passes begun
  int clicks = 0, notes = 0;
  for (const MidiMessage& m : midi.messages) {
    if (m.status == 0x99) ++clicks;
    if (m.status == kOn) ++notes;
  }
  EXPECT_EQ(clicks, 4);
  EXPECT_EQ(notes, 3);
  EXPECT_EQ(midi.messages.front().data1, kCountInAccentKey);
  EXPECT_TRUE(player.IsPlaying());
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(midi.messages.back().status, 0x81);  // the sounding note was released
}

TEST_F(ScorePlayerTest, APreviewOfADottedOrTripletNoteLastsItsExactLength) {
  player.Preview(8, 2, Dotted());
  clock.AdvanceTo(479);
  EXPECT_EQ(Sent().size(), 1u);
  clock.AdvanceTo(480);
  EXPECT_EQ(Sent().size(), 2u);
  EventExtras triplet;
  triplet.tuplet = 3;
  player.Preview(8, 1, triplet);  // a triplet eighth: 2/3 of 160 ms, rounded
  clock.AdvanceTo(480 + 106);
  EXPECT_EQ(Sent().size(), 3u);
  clock.AdvanceTo(480 + 107);
  EXPECT_EQ(Sent().size(), 4u);
}

// On the steady clock, with the reports queued to this thread as the window
// takes them: every start is followed by its end, in the order of the events.
TEST(ScorePlayerSteadyClock, QueuedReportsArriveInOrder) {
  FakePlatform platform;
  MidiRecord midi;
  std::atomic<long long> noClock{0};
  MidiPort port(platform, [&] {
    return MidiOpenResult(std::unique_ptr<MidiOutput>(std::make_unique<RecordingMidiOutput>(midi, noClock)));
  });
  port.OpenMidiPort();
  SteadyPlayerClock clock;
  ScorePlayer player(port, clock);
  QStringList reports;
  QEventLoop loop;
  QObject::connect(
      &player, &ScorePlayer::EventStarted, &loop, [&](int, int index) { reports << QStringLiteral("s%1").arg(index); },
      Qt::QueuedConnection);
  QObject::connect(
      &player, &ScorePlayer::EventEnded, &loop, [&](int, int index) { reports << QStringLiteral("e%1").arg(index); },
      Qt::QueuedConnection);
  QObject::connect(
      &player, &ScorePlayer::PlaybackEnded, &loop, [&] { loop.quit(); }, Qt::QueuedConnection);
  std::vector<PlayedEvent> events;
  for (int i = 1; i <= 6; ++i) events.push_back({i, i % 2 ? 10 + i : 0, 0});  // sixteenths: notes and rests
  player.Play(events);
  QTimer::singleShot(10000, &loop, [&] { loop.quit(); });  // a safety net only
  loop.exec();
  EXPECT_EQ(reports, QStringList({"s1", "e1", "s2", "e2", "s3", "e3", "s4", "e4", "s5", "e5", "s6", "e6"}));
  EXPECT_EQ(midi.messages.size(), 6u);
}

int SchedulingClass() {
  int policy = SCHED_OTHER;
  sched_param param{};
  pthread_getschedparam(pthread_self(), &policy, &param);
  return policy;
}

// Whether this process may put a thread in the real-time class.
bool RealTimeAllowed() {
  bool allowed = false;
  std::thread probe([&] {
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_FIFO);
    allowed = pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
  });
  probe.join();
  return allowed;
}

// The player's thread, and only it, runs in the real-time class where the
// system allows it; where not, it plays all the same.
TEST_F(ScorePlayerTest, OnlyThePlayersThreadAsksForTheRealTimeClass) {
  std::atomic<int> playerClass{-1};
  QObject::connect(
      &player, &ScorePlayer::EventStarted, &player, [&] { playerClass = SchedulingClass(); }, Qt::DirectConnection);
  player.Play({{1, 1, 0}});
  clock.Advance(80);
  EXPECT_EQ(playerClass.load(), RealTimeAllowed() ? SCHED_FIFO : SCHED_OTHER);
  EXPECT_EQ(SchedulingClass(), SCHED_OTHER);
  EXPECT_EQ(Sent().size(), 2u);
}

}  // namespace
}  // namespace pentara::testing
