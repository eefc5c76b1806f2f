// SPDX-License-Identifier: GPL-3.0-or-later
// Playback when the built-in synthesizer cannot start: the port's messages go to
// the fallback output, or nowhere, and the watcher hears why. The suite runs in
// the ThreadSanitizer subset with the player's: the switch happens while the
// player's thread sends.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "sound/MidiPort.h"
#include "sound/ScorePlayer.h"
#include "sound/SynthFallback.h"
#include "support/FakePlatform.h"
#include "support/FakePlayerClock.h"
#include "support/RecordingMidiOutput.h"

namespace pentara::testing {
namespace {

// The three bytes of each line of a log: output ("412 91 35 7F" gives "91 35 7F").
QStringList LoggedMessages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {"(no log)"};
  QStringList messages;
  for (const QByteArray& line : file.readAll().split('\n'))
    if (!line.isEmpty()) messages << QString::fromLatin1(line).section(' ', 1);
  return messages;
}

// A synthesizer that starts "in the background": the test says when it fails.
class LateSynth : public MidiOutput {
 public:
  LateSynth(MidiRecord& record, const std::atomic<long long>& clock, std::function<void(const QString&)>& watcher)
      : recording_(record, clock), watcher_(watcher) {}
  void Send(uint8_t status, uint8_t data1, uint8_t data2) override { recording_.Send(status, data1, data2); }
  void WatchStart(std::function<void(const QString&)> onFailed) override { watcher_ = std::move(onFailed); }
  void Close() override { recording_.Close(); }

 private:
  RecordingMidiOutput recording_;
  std::function<void(const QString&)>& watcher_;
};

class ScorePlayerFallbackTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  // A port and a player over `fallback`, the synthesizer failing at its open
  // (its soundfont is not there); the real outputs otherwise.
  void Start(const MidiFallbackChoice& choice) {
    MidiOutputChoice synth;
    synth.soundfont = dir.filePath("nowhere.sf2");
    fallback = std::make_unique<SynthFallback>(synth, choice);
    StartPort();
  }
  void StartPort() {
    port = std::make_unique<MidiPort>(platform, fallback->PortOpener());
    port->onSynthUnavailable = [this](const QString& reason) {
      const std::lock_guard lock(heardMutex);
      heard << reason;
    };
    ::testing::internal::CaptureStderr();
    port->OpenMidiPort();
    err = ::testing::internal::GetCapturedStderr();
    player = std::make_unique<ScorePlayer>(*port, clock);
  }
  // Plays keys 1 and 3 as quarter notes to their end.
  void PlayTwoNotes() {
    player->Play({{1, 1, 2}, {2, 3, 2}});
    clock.Settle();
    clock.Advance(1000);
  }
  QStringList Heard() {
    const std::lock_guard lock(heardMutex);
    return heard;
  }
  static MidiFallbackChoice Log(const QString& path) {
    MidiOutputChoice log;
    log.kind = MidiOutputChoice::Kind::Log;
    log.name = path;
    return log;
  }

  QTemporaryDir dir;
  FakePlatform platform;
  FakePlayerClock clock;
  std::unique_ptr<SynthFallback> fallback;
  std::unique_ptr<MidiPort> port;
  std::mutex heardMutex;
  QStringList heard;
  std::string err;
  std::unique_ptr<ScorePlayer> player;  // last: its thread ends before the port goes

  void TearDown() override {
    player.reset();
    if (port) port->CloseMidiPort();
  }
};

// At the score's velocity, mezzo forte.
const QStringList kTwoNotes{"91 35 50", "81 35 00", "91 37 50", "81 37 00"};

TEST_F(ScorePlayerFallbackTest, PlaybackGoesToTheFallbackWhenTheSynthesizerDoesNotOpen) {
  const QString log = dir.filePath("fallback.log");
  Start(Log(log));
  const QString reason = "soundfont " + dir.filePath("nowhere.sf2");
  ASSERT_EQ(Heard().size(), 1);
  EXPECT_TRUE(Heard()[0].startsWith(reason)) << Heard()[0].toStdString();
  EXPECT_TRUE(Heard()[0].endsWith("; la riproduzione va a «log:" + log + "»")) << Heard()[0].toStdString();
  EXPECT_NE(err.find("couldn't open MIDI output (rc = 1)"), std::string::npos) << err;
  EXPECT_NE(err.find("playback goes to MIDI output log:"), std::string::npos) << err;
  EXPECT_TRUE(platform.notices.isEmpty()) << platform.notices.join('|').toStdString();
  PlayTwoNotes();
  // The preview's note too, with its Note Off when the next one cuts it.
  player->Preview(8, 4);
  player->Preview(10, 0);
  clock.Advance(2000);
  EXPECT_EQ(LoggedMessages(log), (kTwoNotes + QStringList{"91 3C 50", "81 3C 00", "91 3E 50", "81 3E 00"}));
}

TEST_F(ScorePlayerFallbackTest, WithoutAFallbackTheEditorIsSilentUntilOneIsChosen) {
  Start(MidiFallbackChoice{});
  ASSERT_EQ(Heard().size(), 1);
  EXPECT_EQ(Heard()[0], "soundfont " + dir.filePath("nowhere.sf2") + " does not exist");
  EXPECT_TRUE(port->IsOpen());
  PlayTwoNotes();  // sends to nowhere, and keeps its time
  EXPECT_FALSE(player->IsPlaying());
  // Chosen in the menu afterwards: playback goes there at once, and the watcher
  // hears it.
  const QString log = dir.filePath("later.log");
  fallback->SetFallback(Log(log));
  ASSERT_EQ(Heard().size(), 2);
  EXPECT_TRUE(Heard()[1].endsWith("; la riproduzione va a «log:" + log + "»")) << Heard()[1].toStdString();
  port->SetProgram(40);
  PlayTwoNotes();
  EXPECT_EQ(LoggedMessages(log), (QStringList{"C1 28 00"} + kTwoNotes));
  // Back to none: silent again, the log gets nothing more.
  fallback->SetFallback(MidiFallbackChoice{});
  PlayTwoNotes();
  EXPECT_EQ(LoggedMessages(log).size(), 5);
  EXPECT_EQ(Heard().last(), Heard()[0]);
}

TEST_F(ScorePlayerFallbackTest, AFallbackThatDoesNotOpenIsSaidAndTheEditorGoesOnSilently) {
  const QString log = dir.filePath("missing-folder/fallback.log");
  Start(Log(log));
  ASSERT_EQ(Heard().size(), 1);
  EXPECT_TRUE(Heard()[0].contains("; l'uscita MIDI «log:" + log + "» non si apre: ")) << Heard()[0].toStdString();
  EXPECT_NE(err.find("couldn't open MIDI output log:" + log.toStdString() + " (rc = 6)"), std::string::npos) << err;
  EXPECT_TRUE(platform.notices.isEmpty()) << platform.notices.join('|').toStdString();
  PlayTwoNotes();
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FALSE(QFile::exists(log));
}

TEST_F(ScorePlayerFallbackTest, ALateFailureSwitchesOutputsWhileThePlayerSends) {
  MidiRecord synthRecord, fallbackRecord;
  std::function<void(const QString&)> synthWatcher;
  std::atomic<int> fallbackOpens{0};
  fallback = std::make_unique<SynthFallback>(
      MidiOutputChoice{}, Log("unused"), [&](const MidiOutputChoice& choice) -> MidiOpenResult {
        if (choice.kind == MidiOutputChoice::Kind::BuiltinSynth)
          return std::unique_ptr<MidiOutput>(std::make_unique<LateSynth>(synthRecord, clock.ms, synthWatcher));
        ++fallbackOpens;
        return std::unique_ptr<MidiOutput>(std::make_unique<RecordingMidiOutput>(fallbackRecord, clock.ms));
      });
  StartPort();
  ASSERT_TRUE(synthWatcher);
  EXPECT_TRUE(Heard().isEmpty());
  port->SetProgram(40);
  // Sixteenth notes (320 / 4 ms), many of them, so that the switch falls among them.
  std::vector<PlayedEvent> events;
  for (int i = 1; i <= 200; ++i) events.push_back({i, 1 + i % 30, 0});
  player->Play(events);
  clock.Settle();
  std::thread failing([&] { synthWatcher("no audio output could be started"); });
  for (int step = 0; step < 200; ++step) clock.Advance(80);
  failing.join();
  clock.Advance(1000);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(fallbackOpens.load(), 1);
  EXPECT_EQ(Heard(), QStringList{"no audio output could be started; la riproduzione va a «log:unused»"});
  // Every message went to one output or the other, in order: a prefix to the
  // synthesizer, the rest to the fallback after the instrument.
  EXPECT_GE(synthRecord.messages.size(), 2u);  // the instrument and the first note, before the failure
  ASSERT_FALSE(fallbackRecord.messages.empty());
  EXPECT_EQ(fallbackRecord.messages.front(), (MidiMessage{0, 0xC1, 40, 0}));
  std::vector<MidiMessage> all = synthRecord.messages;
  all.insert(all.end(), fallbackRecord.messages.begin() + 1, fallbackRecord.messages.end());
  ASSERT_EQ(all.size(), 1u + 2u * events.size());
  EXPECT_EQ(all.front(), (MidiMessage{0, 0xC1, 40, 0}));
  for (size_t i = 0; i < events.size(); ++i) {
    const auto note = static_cast<uint8_t>(52 + events[i].key);
    EXPECT_EQ(all[1 + 2 * i], (MidiMessage{0, 0x91, note, 80})) << i;
    EXPECT_EQ(all[2 + 2 * i], (MidiMessage{0, 0x81, note, 0})) << i;
  }
  // The failed synthesizer is closed with the rest, not from its own thread.
  port->CloseMidiPort();
  EXPECT_TRUE(synthRecord.closed);
  EXPECT_TRUE(fallbackRecord.closed);
}

}  // namespace
}  // namespace pentara::testing
