// SPDX-License-Identifier: GPL-3.0-or-later
// Live MIDI timing: how long an entered note's preview takes to get its Note On
// to the output (the log file, an ALSA sequencer port), and how long the built-in
// synthesizer takes to load its soundfont.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <functional>

#include "platform/Platform.h"
#include "sound/FluidSynthOutput.h"
#include "sound/MidiOutput.h"
#include "sound/MidiPort.h"
#include "sound/PlayerClock.h"
#include "sound/ScorePlayer.h"

namespace {

using pentara::Clock;

// A platform for the port's notices; the benchmark opens no dialog.
class QuietPlatform : public pentara::Platform {
 public:
  bool AskYesNo(const QString&, const QString&, bool) override { return false; }
  pentara::SaveChoice AskSaveChanges(const QString&, const QString&) override { return pentara::SaveChoice::kCancel; }
  QString ClipboardText() override { return {}; }
  void SetClipboardText(const QString&) override {}
  void ShowNotice(const QString& text) override { notice = text; }
  std::optional<QString> ChooseOpenFile(const pentara::FileDialogRequest&) override { return {}; }
  std::optional<QString> ChooseSaveFile(const pentara::FileDialogRequest&) override { return {}; }
  pentara::Status PrintImages(const std::vector<QImage>&) override { return {}; }
  pentara::Result<QImage> LoadPicture(const QString&) override { return pentara::Fail("no pictures"); }
  void SetBusyCursor(bool) override {}
  void EndProgram(int) override {}

  QString notice;
};

// Times an entered note's preview from the call to its Note On leaving the
// output's Send, which the player does before the call returns.
void TimeNoteOn(benchmark::State& state, const pentara::MidiPort::Opener& opener) {
  QuietPlatform platform;
  pentara::MidiPort port(platform, opener);
  port.OpenMidiPort();
  if (!port.IsOpen()) {
    state.SkipWithError(platform.notice.toStdString().c_str());
    return;
  }
  pentara::SteadyPlayerClock clock;
  pentara::ScorePlayer player(port, clock);
  int key = 1;
  for (auto _ : state) {
    const auto start = Clock::now();
    player.Preview(key, 0);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    key = key % 36 + 1;
  }
  player.Stop();
  port.CloseMidiPort();
}

void BM_NoteOnLatency_Log(benchmark::State& state) {
  const QString path = QDir::temp().filePath("pentara-bench-midi.log");
  TimeNoteOn(state, [&] {
    pentara::MidiOutputChoice choice;
    choice.kind = pentara::MidiOutputChoice::Kind::Log;
    choice.name = path;
    return pentara::OpenMidiOutput(choice);
  });
  QFile::remove(path);
}
BENCHMARK(BM_NoteOnLatency_Log)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Needs an ALSA sequencer; prefers the "Midi Through" port so no instrument plays.
void BM_NoteOnLatency_Alsa(benchmark::State& state) {
  const pentara::Result<QStringList> listed = pentara::ListAlsaOutputPorts();
  if (!listed || listed.value().isEmpty()) {
    state.SkipWithError(("no ALSA output port: " + listed.reason()).toStdString().c_str());
    return;
  }
  const QStringList& ports = listed.value();
  pentara::MidiOutputChoice choice;
  choice.kind = pentara::MidiOutputChoice::Kind::AlsaIndex;
  for (int i = 0; i < ports.size(); ++i)
    if (ports[i].contains("Through", Qt::CaseInsensitive)) choice.portIndex = i;
  TimeNoteOn(state, [&] { return pentara::OpenMidiOutput(choice); });
}
BENCHMARK(BM_NoteOnLatency_Alsa)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SoundfontLoad(benchmark::State& state) {
  if (!QFileInfo::exists(PENTARA_SOUNDFONT)) {
    state.SkipWithError("no soundfont at " PENTARA_SOUNDFONT);
    return;
  }
  for (auto _ : state) {
    auto engine = pentara::FluidSynthEngine::Create({});
    if (!engine) {
      state.SkipWithError(engine.reason().toStdString().c_str());
      return;
    }
    benchmark::DoNotOptimize(engine.value().get());
  }
}
BENCHMARK(BM_SoundfontLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
