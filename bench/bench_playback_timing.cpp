// SPDX-License-Identifier: GPL-3.0-or-later
// Playback timing: plays a 200-event score (notes of every value and rests) with
// the real editor and its window to the log output, then reads the log back. Reports how far the last event's end
// drifts from the sum of the values, and how each note's length, each rest's length (the silence between the messages
// around it) and each gap between two notes differ from their values. Runs once idle and once with every core kept busy
// by processes of its own. While it plays, a timer on the window's thread measures how late the window gets to it (its
// response time), with the marker drawn and the window repainted as in use.
//
// The log has whole milliseconds; the same messages are also stamped on the
// steady clock in microseconds as they reach the log, and both are reported.
//
//   bench_playback_timing [EVENTS]   (default 200)
//
// It runs on the offscreen platform unless PENTARA_BENCH_DISPLAY names an X
// display (for example an Xvfb one), where the window is drawn on that server.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchScores.h"
#include "app/Editor.h"
#include "model/MusicTables.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"
#include "qtplatform/BuiltinPictureLoader.h"
#include "qtplatform/QtPlatform.h"
#include "sound/LogMidiOutput.h"
#include "sound/MidiOutput.h"
#include "window/MainWindow.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Message {
  double ms;  // on the clock of the stamps or of the log
  uint8_t status, data1, data2;
};

// The log output, with each message also stamped precisely on its way in.
class StampedLogOutput : public pentara::MidiOutput {
 public:
  StampedLogOutput(std::unique_ptr<pentara::MidiOutput> log, std::vector<Message>& stamps)
      : log_(std::move(log)), stamps_(stamps) {}
  void Send(uint8_t status, uint8_t data1, uint8_t data2) override {
    const double ms = std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
    log_->Send(status, data1, data2);
    stamps_.push_back({ms, status, data1, data2});
  }
  void Close() override { log_->Close(); }

 private:
  std::unique_ptr<pentara::MidiOutput> log_;
  std::vector<Message>& stamps_;
};

std::vector<Message> ReadLog(const QString& path) {
  std::vector<Message> messages;
  std::ifstream in(QFile::encodeName(path).constData());
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    double ms;
    unsigned s, d1, d2;
    if (fields >> ms >> std::hex >> s >> d1 >> d2) messages.push_back({ms, uint8_t(s), uint8_t(d1), uint8_t(d2)});
  }
  return messages;
}

// A deterministic mix, short values most often, about a quarter of it rests;
// it starts and ends with a note so that its start and end are both sent.
std::vector<pentara::ScoreEvent> MakeScore(int count) {
  std::vector<pentara::ScoreEvent> events;
  unsigned seed = 12345;
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  const int durations[] = {0, 0, 0, 1, 1, 1, 2, 2, 3, 4};
  for (int i = 0; i < count; ++i) {
    pentara::ScoreEvent e;
    e.EventDuration = int16_t(durations[next() % 10]);
    const bool rest = i > 0 && i < count - 1 && next() % 4 == 0;
    e.EventKey = rest ? 0 : int16_t(1 + next() % 36);
    events.push_back(e);
  }
  return events;
}

// Writes the events as a score file, placed as note entry would place them.
bool WriteScore(const std::vector<pentara::ScoreEvent>& events, const QString& path) {
  pentara::ScoreEventStore store;
  for (const auto& e : events) {
    const int k = e.EventKey, d = e.EventDuration;
    if (!pentara::bench::Append(store, k == 0 ? pentara::RestFields(d) : pentara::NoteFields(k, d))) return false;
  }
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(pentara::WriteScoreText(store)) >= 0;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, size_t(std::ceil(p / 100.0 * double(v.size())) - 1));
  return v[i];
}

void Line(const char* what, const std::vector<double>& errors) {
  if (errors.empty()) return;
  std::vector<double> magnitude;
  for (double e : errors) magnitude.push_back(std::fabs(e));
  double mean = 0;
  for (double e : errors) mean += e;
  mean /= double(errors.size());
  std::printf("    %-20s n=%3zu  mean %+7.2f ms  p50 |err| %6.2f  p99 |err| %6.2f  max %6.2f\n", what, errors.size(),
              mean, Percentile(magnitude, 50), Percentile(magnitude, 99),
              *std::max_element(magnitude.begin(), magnitude.end()));
}

// Compares the messages of one playback with the score.
void Analyse(const char* source, const std::vector<Message>& all, const std::vector<pentara::ScoreEvent>& events) {
  std::vector<Message> m;
  for (const Message& x : all)
    if ((x.status & 0xF0) == 0x90 || (x.status & 0xF0) == 0x80) m.push_back(x);
  int notes = 0;
  for (const auto& e : events) notes += e.EventKey != 0;
  if (int(m.size()) != 2 * notes) {
    std::printf("  %s: %zu messages, expected %d\n", source, m.size(), 2 * notes);
    return;
  }
  std::vector<double> noteErr, restErr, gapErr;
  size_t at = 0;  // next message
  double lastEnd = 0, start = m[0].ms, planned = 0;
  double pendingRest = 0;  // values of the rests since the last note's end
  for (const auto& e : events) {
    const double value = pentara::DurationMsFor(e.EventDuration);
    planned += value;
    if (e.EventKey == 0) {
      pendingRest += value;
      continue;
    }
    const Message& on = m[at++];
    const Message& off = m[at++];
    if (at > 2) (pendingRest > 0 ? restErr : gapErr).push_back(on.ms - lastEnd - pendingRest);
    noteErr.push_back(off.ms - on.ms - value);
    lastEnd = off.ms;
    pendingRest = 0;
  }
  std::printf("  %s: last event ends %+.2f ms from the sum of the values (%.0f ms)\n", source,
              lastEnd - start - planned, planned);
  Line("note length", noteErr);
  Line("rest length", restErr);
  Line("gap between notes", gapErr);
}

// Keeps every core busy with processes of its own until stopped.
class CpuLoad {
 public:
  void Start() {
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    for (long i = 0; i < cores; ++i) {
      char sh[] = "/bin/sh", c[] = "-c", loop[] = "while :; do :; done";
      char* argv[] = {sh, c, loop, nullptr};
      pid_t pid = 0;
      if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv, environ) == 0) pids_.push_back(pid);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  void Stop() {
    for (pid_t pid : pids_) kill(pid, SIGKILL);
    for (pid_t pid : pids_) waitpid(pid, nullptr, 0);
    pids_.clear();
  }
  size_t Size() const { return pids_.size(); }
  ~CpuLoad() { Stop(); }

 private:
  std::vector<pid_t> pids_;
};

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::max(2, std::atoi(argv[1])) : 200;
  if (const char* display = std::getenv("PENTARA_BENCH_DISPLAY")) {
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  QTemporaryDir dir;
  const QString logPath = dir.filePath("midi.log");
  const QString scorePath = dir.filePath("bench.tvm");
  const auto events = MakeScore(count);
  if (!WriteScore(events, scorePath)) {
    std::printf("cannot write %s\n", qPrintable(scorePath));
    return 1;
  }

  std::vector<Message> stamps;
  pentara::QtPlatform platform;
  platform.SetUnattended(true);
  const pentara::BuiltinPictures builtins = pentara::LoadBuiltinPictures();
  pentara::Editor editor(
      platform,
      [&] {
        pentara::MidiOpenResult r = pentara::LogMidiOutput::Open(logPath);
        if (!r) return r;
        return pentara::MidiOpenResult(
            std::unique_ptr<pentara::MidiOutput>(std::make_unique<StampedLogOutput>(r.take(), stamps)));
      },
      QStringLiteral(PENTARA_DATA_DIR), dir.path(), builtins);
  pentara::Form1 window(editor, platform, builtins);
  platform.SetDialogParent(&window);
  if (!editor.StartEditor()) return 1;
  window.RefreshFromEditor();
  window.show();
  const pentara::Status opened = editor.OpenScoreFile(scorePath);
  if (!opened) {
    std::printf("cannot open the score: %s\n", qPrintable(opened.reason()));
    return 1;
  }
  double planned = 0;
  for (const auto& e : events) planned += pentara::DurationMsFor(e.EventDuration);
  std::printf("%d events, %.1f s of music, each run plays it to the log output\n", count, planned / 1000);

  auto run = [&](const char* title) {
    const size_t logFrom = ReadLog(logPath).size();
    stamps.clear();
    // A probe every 5 ms on the window's thread: how much later than asked it runs.
    std::vector<double> lateness;
    QElapsedTimer sinceLast;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
      lateness.push_back(double(sinceLast.nsecsElapsed()) / 1e6 - 5.0);
      sinceLast.restart();
    });
    QEventLoop loop;
    QObject::connect(&editor.Player(), &pentara::ScorePlayer::PlaybackEnded, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    editor.PlayScore();
    sinceLast.start();
    probe.start(5);
    loop.exec();
    probe.stop();
    std::vector<Message> log = ReadLog(logPath);
    log.erase(log.begin(), log.begin() + long(logFrom));
    std::printf("%s\n", title);
    Analyse("stamps (µs)", stamps, events);
    Analyse("log (whole ms)", log, events);
    if (!lateness.empty())
      std::printf("  window thread: %zu probes, lateness p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", lateness.size(),
                  Percentile(lateness, 50), Percentile(lateness, 99),
                  *std::max_element(lateness.begin(), lateness.end()));
  };
  run("idle:");
  CpuLoad load;
  load.Start();
  const std::string busy = "every core busy (" + std::to_string(load.Size()) + " spinning processes):";
  run(busy.c_str());
  load.Stop();
  editor.Midi().CloseMidiPort();
  return 0;
}
