// SPDX-License-Identifier: GPL-3.0-or-later
// Latency and idle cost of the built-in synthesizer under a real sound server.
//
// Starts its own PulseAudio server with a null sink, records the sink's monitor
// with parec in 2 ms chunks (each stamped when it arrives) and sends Note Ons:
// the latency of a note is the time from its send to the first chunk that is
// not silent. Measured for Pentara's output with its audio running ("warm"),
// for the first note after it closed its audio for silence ("cold"), and for
// the fluidsynth command line with its default period under the same server.
// CPU while silent (this process or fluidsynth, and the server) comes from
// /proc/PID/stat over a few seconds with the recorder stopped.
//
//   bench_synth_latency [NOTES]     NOTES warm notes per synthesizer (default 30)
//
// Needs the pulseaudio, pulseaudio-utils and fluidsynth packages; skips with the
// reason when the server cannot start.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "PulseNullSink.h"
#include "sound/FluidSynthOutput.h"

extern char** environ;

namespace {

using pentara::bench::ChildProcess;
using pentara::bench::PulseNullSink;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kRate = 48000;
constexpr size_t kChunkBytes = kRate / 500 * 2;  // 2 ms of mono 16-bit
constexpr int kSilenceLevel = 64;                // of 32767
constexpr uint8_t kNote = 72;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// User plus system CPU time of a process so far.
double CpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {  // field 3 is the state
    if (i == 14) utime = std::atoll(field.c_str());
    if (i == 15) {
      stime = std::atoll(field.c_str());
      break;
    }
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Per cent of one core that each process used over the window.
std::vector<double> CpuPercent(const std::vector<pid_t>& pids, std::chrono::milliseconds window) {
  std::vector<double> before;
  for (pid_t p : pids) before.push_back(CpuSeconds(p));
  const auto start = Clock::now();
  std::this_thread::sleep_for(window);
  const double elapsed = Ms(Clock::now() - start) / 1000.0;
  std::vector<double> percent;
  for (size_t i = 0; i < pids.size(); ++i) percent.push_back((CpuSeconds(pids[i]) - before[i]) / elapsed * 100.0);
  return percent;
}

// parec on the null sink's monitor; a thread stamps every chunk as it arrives.
class Recorder {
 public:
  bool Start(const std::string& errLog, std::string* error) {
    auto child = ChildProcess::Spawn(
        {"parec", "-d", "bench.monitor", "--raw", "--format=s16le", "--rate=48000", "--channels=1", "--latency-msec=2"},
        false, true, errLog, error);
    if (!child) return false;
    child_ = *child;
    reader_ = std::thread([this] { Read(); });
    return true;
  }
  void Stop() {
    // The recorder's end closes the pipe, which ends the reader.
    if (child_.pid > 0) kill(child_.pid, SIGTERM);
    if (reader_.joinable()) reader_.join();
    child_.Stop();
    std::lock_guard lock(mutex_);
    loud_.clear();
  }
  ~Recorder() { Stop(); }

  Clock::time_point LastLoud() {
    std::lock_guard lock(mutex_);
    return lastLoud_;
  }
  Clock::time_point LastChunk() {
    std::lock_guard lock(mutex_);
    return lastChunk_;
  }
  // Arrival of the first loud chunk at or after from, if one came.
  std::optional<Clock::time_point> FirstLoudAfter(Clock::time_point from) {
    std::lock_guard lock(mutex_);
    for (Clock::time_point t : loud_)
      if (t >= from) return t;
    return std::nullopt;
  }

 private:
  void Read() {
    char buffer[kChunkBytes];
    const int fd = child_.output;
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
      const auto now = Clock::now();
      int peak = 0;
      for (ssize_t i = 0; i + 1 < n; i += 2) {
        int16_t s;
        std::memcpy(&s, buffer + i, 2);
        peak = std::max(peak, std::abs(int(s)));
      }
      std::lock_guard lock(mutex_);
      lastChunk_ = now;
      if (peak > kSilenceLevel) {
        lastLoud_ = now;
        loud_.push_back(now);
      }
    }
  }

  ChildProcess child_;
  std::thread reader_;
  std::mutex mutex_;
  std::vector<Clock::time_point> loud_;
  Clock::time_point lastLoud_{}, lastChunk_{};
};

// Waits until the recording has been silent for a while; false on time-out.
bool WaitForSilence(Recorder& recorder, std::chrono::milliseconds quiet, std::chrono::seconds limit) {
  const auto until = Clock::now() + limit;
  while (Clock::now() < until) {
    const auto now = Clock::now();
    if (now - recorder.LastLoud() >= quiet && now - recorder.LastChunk() < 50ms) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

struct NoteSender {
  std::function<void()> noteOn, noteOff;
};

// Sends notes one by one, each after a silence; the latency of each, in ms.
std::vector<double> MeasureNotes(Recorder& recorder, const NoteSender& send, int count,
                                 const std::function<void()>& beforeEach = {}) {
  std::vector<double> latencies;
  for (int i = 0; i < count; ++i) {
    if (beforeEach) beforeEach();
    if (!WaitForSilence(recorder, 150ms, 10s)) break;
    const auto sent = Clock::now();
    send.noteOn();
    std::this_thread::sleep_for(120ms);
    send.noteOff();
    if (const auto heard = recorder.FirstLoudAfter(sent); heard && *heard - sent < 1s)
      latencies.push_back(Ms(*heard - sent));
    std::this_thread::sleep_for(20ms);
  }
  return latencies;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void Report(const char* what, const std::vector<double>& v, int sent) {
  if (v.empty()) {
    std::printf("%-34s no note was heard (of %d)\n", what, sent);
    return;
  }
  std::printf("%-34s median %5.2f ms  min %5.2f  max %5.2f  (%zu of %d heard)\n", what, Median(v),
              *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()), v.size(), sent);
}

// Starts the recorder and waits until a first note comes through: a new stream
// on an idle null sink can stall until the sink's long idle period ends.
bool Warm(Recorder& recorder, const NoteSender& send, const std::string& errLog, std::string* error) {
  if (!recorder.Start(errLog, error)) return false;
  for (int attempt = 0; attempt < 5; ++attempt) {
    const auto sent = Clock::now();
    send.noteOn();
    std::this_thread::sleep_for(100ms);
    send.noteOff();
    for (int i = 0; i < 300 && !recorder.FirstLoudAfter(sent); ++i) std::this_thread::sleep_for(10ms);
    if (recorder.FirstLoudAfter(sent)) return true;
  }
  *error = "no sound reached the recorder";
  return false;
}

void MeasurePentara(Recorder& recorder, pid_t server, int notes, const std::string& errLog) {
  pentara::FluidSynthOutput::Options options;
  options.drivers = {"pulseaudio"};
  auto result = pentara::FluidSynthOutput::Open(options);
  if (!result) {
    std::printf("pentara: skipped: %s\n", result.reason().toLocal8Bit().constData());
    return;
  }
  auto& synth = dynamic_cast<pentara::FluidSynthOutput&>(*result.value());
  const auto started = synth.WaitUntilStarted();
  if (started.code != pentara::kMidiOk) {
    std::printf("pentara: skipped: %s\n", started.reason.toLocal8Bit().constData());
    return;
  }
  // Channel index 1 as the editor's port sends it; "all sound off" after each
  // Note Off cuts the release so the next note can follow soon.
  const NoteSender send{[&] { synth.Send(0x91, kNote, 0x7F); },
                        [&] {
                          synth.Send(0x81, kNote, 0x00);
                          synth.Send(0xB1, 120, 0);
                        }};
  std::string error;
  if (!Warm(recorder, send, errLog, &error)) {
    std::printf("pentara: skipped: %s\n", error.c_str());
    return;
  }
  const auto warm = MeasureNotes(recorder, send, notes);
  Report("pentara, audio running", warm, notes);
  const int coldNotes = std::max(3, notes / 6);
  const auto cold = MeasureNotes(recorder, send, coldNotes, [&] {
    for (int i = 0; i < 1000 && synth.AudioRunning(); ++i) std::this_thread::sleep_for(10ms);
  });
  Report("pentara, first note after silence", cold, coldNotes);

  recorder.Stop();
  for (int i = 0; i < 1000 && synth.AudioRunning(); ++i) std::this_thread::sleep_for(10ms);
  std::this_thread::sleep_for(1s);
  const auto cpu = CpuPercent({getpid(), server}, 5s);
  std::printf("%-34s pentara %.2f %%, server %.2f %% of a core (audio %s)\n", "pentara, CPU while silent", cpu[0],
              cpu[1], synth.AudioRunning() ? "running" : "closed");
  synth.Close();
}

void MeasureCommandLine(Recorder& recorder, pid_t server, int notes, const std::string& errLog) {
  std::string error;
  auto child = ChildProcess::Spawn({"fluidsynth", "-a", "pulseaudio", "-r", "48000", "-g", "0.5", PENTARA_SOUNDFONT},
                                   true, false, errLog, &error);
  if (!child) {
    std::printf("fluidsynth: skipped: %s\n", error.c_str());
    return;
  }
  auto say = [&](const std::string& line) {
    const std::string text = line + "\n";
    if (write(child->input, text.data(), text.size()) < 0) return;
  };
  const std::string on = "noteon 1 " + std::to_string(kNote) + " 127";
  const std::string off = "noteoff 1 " + std::to_string(kNote);
  const NoteSender send{[&] { say(on); },
                        [&] {
                          say(off);
                          say("cc 1 120 0");
                        }};
  std::this_thread::sleep_for(1s);  // loads its soundfont
  if (!child->Running()) {
    std::printf("fluidsynth: skipped: it ended at start (see %s)\n", errLog.c_str());
    return;
  }
  if (!Warm(recorder, send, errLog, &error)) {
    std::printf("fluidsynth: skipped: %s\n", error.c_str());
    child->Stop();
    return;
  }
  const auto latencies = MeasureNotes(recorder, send, notes);
  Report("fluidsynth command line", latencies, notes);
  recorder.Stop();
  std::this_thread::sleep_for(1s);
  const auto cpu = CpuPercent({child->pid, server}, 5s);
  std::printf("%-34s fluidsynth %.2f %%, server %.2f %% of a core\n", "fluidsynth, CPU while silent", cpu[0], cpu[1]);
  say("quit");
  child->Stop();
}

}  // namespace

int main(int argc, char** argv) {
  const int notes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  if (!QFileInfo::exists(PENTARA_SOUNDFONT)) {
    std::printf("skipped: no soundfont at %s\n", PENTARA_SOUNDFONT);
    return 0;
  }
  char pattern[] = "/tmp/pentara-bench-pulse-XXXXXX";
  if (!mkdtemp(pattern)) {
    std::printf("skipped: cannot make a folder for the sound server\n");
    return 0;
  }
  const std::filesystem::path dir = pattern;
  const std::string errLog = (dir / "children.log").string();
  int status = 0;
  {
    PulseNullSink server;
    std::string error;
    if (!server.Start(dir, &error)) {
      std::printf("skipped: %s\n", error.c_str());
    } else {
      std::printf(
          "PulseAudio null sink at 48 kHz; %d notes each; latency = Note On sent to the "
          "first non-silent 2 ms chunk of the monitor\n",
          notes);
      const auto idle = CpuPercent({server.Pid()}, 3s);
      std::printf("%-34s server %.2f %% of a core\n", "server alone", idle[0]);
      Recorder recorder;
      MeasurePentara(recorder, server.Pid(), notes, errLog);
      MeasureCommandLine(recorder, server.Pid(), notes, errLog);
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return status;
}
