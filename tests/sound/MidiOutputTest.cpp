// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "model/MusicTables.h"
#include "sound/AlsaMidiOutput.h"
#include "sound/FluidSynthOutput.h"
#include "sound/LogMidiOutput.h"
#include "sound/MidiOutput.h"
#include "sound/MidiPort.h"
#include "support/FakePlatform.h"

namespace pentara {
namespace {

using Kind = MidiOutputChoice::Kind;

bool HaveSequencer() { return QFileInfo::exists("/dev/snd/seq"); }

// Parses into choice, leaving it as it was when the text is refused.
bool Parse(const QString& text, MidiOutputChoice* choice, QString* error) {
  const Result<MidiOutputChoice> parsed = ParseMidiOutChoice(text, *choice);
  if (!parsed) {
    if (error) *error = parsed.reason();
    return false;
  }
  *choice = parsed.value();
  return true;
}

TEST(ParseMidiOutChoiceTest, AcceptsEachKindAndKeepsTheSoundfont) {
  struct Case {
    QString text;
    Kind kind;
    int index;
    QString name;
  };
  const std::vector<Case> cases = {
      {"synth", Kind::BuiltinSynth, 0, ""}, {"alsa:2", Kind::AlsaIndex, 2, ""},
      {"alsa:0", Kind::AlsaIndex, 0, ""},   {"alsa:Midi Through", Kind::AlsaName, 0, "Midi Through"},
      {"alsa:-1", Kind::AlsaName, 0, "-1"}, {"log:/tmp/x.log", Kind::Log, 0, "/tmp/x.log"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    MidiOutputChoice choice;
    choice.soundfont = "/my/font.sf2";
    QString error;
    ASSERT_TRUE(Parse(c.text, &choice, &error)) << error.toStdString();
    EXPECT_EQ(choice.kind, c.kind);
    if (c.kind == Kind::AlsaIndex) {
      EXPECT_EQ(choice.portIndex, c.index);
    }
    if (c.kind == Kind::AlsaName || c.kind == Kind::Log) {
      EXPECT_EQ(choice.name, c.name);
    }
    EXPECT_EQ(choice.soundfont, "/my/font.sf2");
  }
}

TEST(ParseMidiOutChoiceTest, RejectsMalformedWithReasonAndLeavesChoice) {
  for (const QString text : {"", "alsa:", "alsa: ", "log:", "foo", "Synth", "alsa:99999999999"}) {
    SCOPED_TRACE(text.toStdString());
    MidiOutputChoice choice;
    choice.kind = Kind::Log;
    choice.name = "kept";
    QString error;
    EXPECT_FALSE(Parse(text, &choice, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(choice.kind, Kind::Log);
    EXPECT_EQ(choice.name, "kept");
  }
}

TEST(LogMidiOutputTest, WritesOneFlushedLinePerMessage) {
  QTemporaryDir dir;
  const QString path = dir.filePath("midi.log");
  MidiOutputChoice choice;
  ASSERT_TRUE(Parse("log:" + path, &choice, nullptr));
  MidiOpenResult r = OpenMidiOutput(choice);
  ASSERT_EQ(r.code(), kMidiOk) << r.reason().toStdString();
  ASSERT_TRUE(r.ok() && r.value());
  r.value()->Send(0x91, 0x35, 0x7F);
  r.value()->Send(0x81, 0x05, 0x00);

  // Readable while the output is still open.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromLatin1(file.readAll()).split('\n');
  ASSERT_EQ(lines.size(), 3) << lines.join('|').toStdString();
  const QRegularExpression format("^(\\d+) ([0-9A-F]{2} [0-9A-F]{2} [0-9A-F]{2})$");
  const auto first = format.match(lines[0]), second = format.match(lines[1]);
  ASSERT_TRUE(first.hasMatch()) << lines[0].toStdString();
  ASSERT_TRUE(second.hasMatch()) << lines[1].toStdString();
  EXPECT_EQ(first.captured(2), "91 35 7F");
  EXPECT_EQ(second.captured(2), "81 05 00");
  EXPECT_LE(first.captured(1).toLongLong(), second.captured(1).toLongLong());
  EXPECT_LT(first.captured(1).toLongLong(), 1000);
  EXPECT_TRUE(lines[2].isEmpty());

  r.value()->Close();
  r.value()->Send(0x91, 0x36, 0x7F);  // ignored after Close
  EXPECT_EQ(QFileInfo(path).size(), file.size());
}

// A log that can no longer be written (a full disk; /dev/full fails every
// write with ENOSPC) is reported once: on standard error at once, with a notice
// when the window next looks, and never again however many messages are lost.
TEST(LogMidiOutputTest, FailedWriteIsReportedOnceOnStandardErrorAndInTheWindow) {
  pentara::testing::FakePlatform platform;
  MidiPort port(platform, [] { return LogMidiOutput::Open(QStringLiteral("/dev/full")); });
  port.OpenMidiPort();
  ASSERT_TRUE(port.IsOpen());
  ::testing::internal::CaptureStderr();
  for (int key : {1, 2}) {
    port.NoteOn(key);
    port.NoteOff(key);
    port.ShowPendingFailure();  // as the window does when a note has ended
  }
  port.CloseMidiPort();
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(platform.notices.size(), 1);
  EXPECT_TRUE(platform.notices[0].contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
      << platform.notices[0].toStdString();
  EXPECT_TRUE(platform.notices[0].contains("/dev/full"));
  EXPECT_NE(err.find(std::strerror(ENOSPC)), std::string::npos) << err;
  EXPECT_EQ(err.find("MIDI output failed"), err.rfind("MIDI output failed"));  // once
}

// A failure found while the port is silenced (on the way out of the program
// after a signal) opens no notice there: it waits for the window's thread to
// show it.
TEST(LogMidiOutputTest, FailureWhileSilencingWaitsForTheNoteToShowItsNotice) {
  struct BreakingOutput : MidiOutput {
    bool broken = false;
    void Send(uint8_t, uint8_t, uint8_t) override {
      if (broken && onFailure) onFailure(QStringLiteral("the device: broken"));
    }
  };
  pentara::testing::FakePlatform platform;
  BreakingOutput* output = nullptr;
  MidiPort port(platform, [&output] {
    auto made = std::make_unique<BreakingOutput>();
    output = made.get();
    return MidiOpenResult(std::unique_ptr<MidiOutput>(std::move(made)));
  });
  port.OpenMidiPort();
  ::testing::internal::CaptureStderr();
  port.NoteOn(1);
  output->broken = true;
  port.SilenceSoundingNotes();
  EXPECT_TRUE(platform.notices.empty());
  port.ShowPendingFailure();
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("the device: broken"), std::string::npos);
  ASSERT_EQ(platform.notices.size(), 1);
  EXPECT_TRUE(platform.notices[0].contains("the device: broken"));
}

TEST(LogMidiOutputTest, UncreatableFileFails) {
  QTemporaryDir dir;
  MidiOutputChoice choice;
  choice.kind = Kind::Log;
  choice.name = dir.filePath("no/such/folder/midi.log");
  const MidiOpenResult r = OpenMidiOutput(choice);
  EXPECT_EQ(r.code(), kMidiLogFailed);
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.reason().contains(choice.name)) << r.reason().toStdString();
}

// With or without a sequencer: a failure code, a reason, nothing printed by the
// libraries themselves, and no crash.
TEST(AlsaMidiOutputTest, UnopenablePortFailsQuietly) {
  for (const QString text : {"alsa:999", "alsa:nosuchport-pentara"}) {
    SCOPED_TRACE(text.toStdString());
    MidiOutputChoice choice;
    ASSERT_TRUE(Parse(text, &choice, nullptr));
    ::testing::internal::CaptureStderr();
    const MidiOpenResult r = OpenMidiOutput(choice);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(r.code(), HaveSequencer() ? kMidiNoSuchPort : kMidiNoSequencer);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.reason().isEmpty());
    if (!HaveSequencer()) {
      EXPECT_TRUE(r.reason().contains("/dev/snd/seq")) << r.reason().toStdString();
    }
  }
}

TEST(AlsaMidiOutputTest, ListingPortsNeedsSequencer) {
  ::testing::internal::CaptureStderr();
  const Result<QStringList> ports = ListAlsaOutputPorts();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(ports.ok(), HaveSequencer());
  if (!ports) {
    EXPECT_FALSE(ports.reason().isEmpty());
  } else {
    EXPECT_FALSE(ports.value().contains("stale"));
  }
}

TEST(AlsaMidiOutputTest, UnopenablePortGivesNoticeAndSilence) {
  testing::FakePlatform platform;
  MidiOutputChoice choice;
  ASSERT_TRUE(Parse("alsa:999", &choice, nullptr));
  MidiPort port(platform, [&] { return OpenMidiOutput(choice); });
  ::testing::internal::CaptureStderr();
  port.OpenMidiPort();
  const std::string err = ::testing::internal::GetCapturedStderr();
  const int code = HaveSequencer() ? kMidiNoSuchPort : kMidiNoSequencer;
  EXPECT_EQ(platform.notices, QStringList{"Couldn't open midi out, rc = " + QString::number(code)});
  EXPECT_EQ(err.rfind("pentara: ", 0), 0u) << err;
  EXPECT_FALSE(port.IsOpen());
  port.NoteOn(1);
  port.NoteOff(1);
  port.CloseMidiPort();
  port.ShowPendingFailure();
  EXPECT_EQ(platform.notices.size(), 1);
}

TEST(FluidSynthOutputTest, MissingOrBadSoundfontFails) {
  QTemporaryDir dir;
  const QString notSoundfont = dir.filePath("notes.sf2");
  {
    QFile f(notSoundfont);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF but not really a soundfont");
  }
  for (const QString& path : {dir.filePath("missing.sf2"), notSoundfont, dir.path()}) {
    SCOPED_TRACE(path.toStdString());
    MidiOutputChoice choice;
    choice.soundfont = path;
    ::testing::internal::CaptureStderr();
    const MidiOpenResult r = OpenMidiOutput(choice);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(r.code(), kMidiNoSoundfont);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.reason().contains(path)) << r.reason().toStdString();
  }
}

// The open itself only checks the soundfont; the synthesizer starts in the
// background. On a machine without a sound device or server that start fails
// with a code, one reason and one line on standard error, and no console noise
// from FluidSynth or libasound.
TEST(FluidSynthOutputTest, LiveStartSucceedsOrExplainsItself) {
  if (!QFileInfo::exists(PENTARA_SOUNDFONT)) GTEST_SKIP() << "no soundfont at " PENTARA_SOUNDFONT;
  ::testing::internal::CaptureStderr();
  MidiOpenResult r = OpenMidiOutput(MidiOutputChoice{});
  ASSERT_EQ(r.code(), kMidiOk) << r.reason().toStdString();
  ASSERT_TRUE(r.ok() && r.value());
  auto& synth = dynamic_cast<FluidSynthOutput&>(*r.value());
  const FluidSynthOutput::Started started = synth.WaitUntilStarted();
  const std::string err = ::testing::internal::GetCapturedStderr();
  if (started.code == kMidiOk) {
    EXPECT_EQ(err, "");
    EXPECT_TRUE(synth.AudioRunning());
    synth.Send(0x91, 0x48, 0x7F);
    synth.Send(0x81, 0x48, 0x00);
  } else {
    EXPECT_EQ(started.code, kMidiSynthFailed);
    EXPECT_TRUE(started.reason.contains("audio")) << started.reason.toStdString();
    EXPECT_EQ(err, "pentara: couldn't open MIDI output (rc = 2): " + started.reason.simplified().toStdString() + "\n");
    EXPECT_FALSE(synth.AudioRunning());
    synth.Send(0x91, 0x48, 0x7F);  // silently ignored
  }
  synth.Close();
}

// The largest sample magnitude in a raw 16-bit file.
int FilePeak(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = f.readAll();
  int peak = 0;
  for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
    peak = std::max(peak, std::abs(int(int16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8)))));
  return peak;
}

template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// FluidSynth's file driver stands in for a sound device: it renders in real time
// and closes its file when the driver is closed. A note sent before the
// synthesizer is ready is played once it is; the driver closes after the silence
// and a Note On opens it again.
TEST(FluidSynthOutputTest, QueuesEarlyNotesAndClosesTheDriverWhileSilent) {
  if (!QFileInfo::exists(PENTARA_SOUNDFONT)) GTEST_SKIP() << "no soundfont at " PENTARA_SOUNDFONT;
  QTemporaryDir dir;
  const QString raw = dir.filePath("out.raw");
  FluidSynthOutput::Options options;
  options.drivers = {"file"};
  options.idleTimeout = std::chrono::milliseconds(200);
  options.configure = [path = QFile::encodeName(raw)](fluid_settings_t* settings) {
    fluid_settings_setstr(settings, "audio.file.name", path.constData());
    fluid_settings_setstr(settings, "audio.file.type", "raw");
    fluid_settings_setstr(settings, "audio.file.format", "s16");
    fluid_settings_setstr(settings, "audio.file.endian", "little");
  };
  MidiOpenResult r = FluidSynthOutput::Open(options);
  ASSERT_EQ(r.code(), kMidiOk) << r.reason().toStdString();
  ASSERT_TRUE(r.ok() && r.value());
  auto& synth = dynamic_cast<FluidSynthOutput&>(*r.value());
  synth.Send(0x91, 0x48, 0x7F);  // most likely still loading
  synth.Send(0x81, 0x48, 0x00);
  const FluidSynthOutput::Started started = synth.WaitUntilStarted();
  ASSERT_EQ(started.code, kMidiOk) << started.reason.toStdString();
  EXPECT_EQ(started.driver, "file");

  ASSERT_TRUE(WaitFor([&] { return !synth.AudioRunning(); }, std::chrono::seconds(10)))
      << "the driver stays open while silent";
  EXPECT_GT(FilePeak(raw), 1000) << "the early note was not played";

  synth.Send(0x91, 0x50, 0x7F);
  EXPECT_TRUE(WaitFor([&] { return synth.AudioRunning(); }, std::chrono::seconds(2)));
  synth.Send(0x81, 0x50, 0x00);
  synth.Close();
}

// A start that fails on the synthesizer's thread is reported to whoever watches
// it, once, also when the watching begins after the failure; never after Close.
TEST(FluidSynthOutputTest, AFailedBackgroundStartReachesItsWatcher) {
  if (!QFileInfo::exists(PENTARA_SOUNDFONT)) GTEST_SKIP() << "no soundfont at " PENTARA_SOUNDFONT;
  for (const bool watchLate : {false, true}) {
    SCOPED_TRACE(watchLate ? "watched after the failure" : "watched at once");
    FluidSynthOutput::Options options;
    options.drivers = {};  // no driver can start
    ::testing::internal::CaptureStderr();
    MidiOpenResult r = FluidSynthOutput::Open(options);
    ASSERT_TRUE(r.ok()) << r.reason().toStdString();
    auto& synth = dynamic_cast<FluidSynthOutput&>(*r.value());
    std::mutex mutex;
    QStringList reasons;
    const auto watch = [&] {
      synth.WatchStart([&](const QString& reason) {
        const std::lock_guard lock(mutex);
        reasons << reason;
      });
    };
    if (!watchLate) watch();
    const FluidSynthOutput::Started started = synth.WaitUntilStarted();
    if (watchLate) watch();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(started.code, kMidiSynthFailed);
    const std::lock_guard lock(mutex);
    EXPECT_EQ(reasons, QStringList{started.reason});
    synth.Close();
    synth.WatchStart([&](const QString& reason) { reasons << reason; });
    EXPECT_EQ(reasons.size(), 1) << "a closed output reports nothing";
  }
}

int Peak(const std::vector<int16_t>& samples, size_t from = 0) {
  int peak = 0;
  for (size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::abs(int(samples[i])));
  return peak;
}

TEST(FluidSynthEngineTest, RendersNoteOffline) {
  if (!QFileInfo::exists(PENTARA_SOUNDFONT)) GTEST_SKIP() << "no soundfont at " PENTARA_SOUNDFONT;
  Result<std::unique_ptr<FluidSynthEngine>> created = FluidSynthEngine::Create({});
  ASSERT_TRUE(created.ok() && created.value()) << created.reason().toStdString();
  EXPECT_EQ(created.code(), kMidiOk);
  const std::unique_ptr<FluidSynthEngine> engine = created.take();
  const int rate = FluidSynthEngine::kSampleRate;

  EXPECT_LE(Peak(engine->Render(rate / 10)), 2) << "silent before the note";
  // Key 20 on channel index 1, as the live port sends it.
  engine->Send(0x91, 20 + MidiBaseNote, 0x7F);
  const auto sounding = engine->Render(rate * 3 / 10);
  EXPECT_GT(Peak(sounding), 1000);
  engine->Send(0x81, 20 + MidiBaseNote, 0x00);
  // Two seconds on, the release and the reverb's tail are over; a note left
  // sounding would still be well above this.
  const auto release = engine->Render(rate * 2);
  EXPECT_LE(Peak(release, release.size() - rate / 10 * 2), 4);
}

}  // namespace
}  // namespace pentara
