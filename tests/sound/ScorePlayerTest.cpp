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
  player.Preview(10, 2);  // the next note cuts it
  EXPECT_EQ(Sent(), (Sends{{60, 0}, {-60, 100}, {62, 100}}));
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
