// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time of the real program: from just before the process is started
// until its main window is shown with the page painted, with the built-in
// synthesizer on. pentara reports the moment of its first page paint on the
// steady clock when PENTARA_EXIT_AFTER_SHOWN=1, then quits.
//
// So that the synthesizer really starts (soundfont load and audio driver), the
// benchmark runs a PulseAudio server of its own with a null sink and checks
// first that the synthesizer starts under it; the counter synth_ready_ms is the
// time the synthesizer takes to be ready in this process. Without pulseaudio it
// says so and measures the start with a synthesizer that finds no sound server.
//
// The executable is ../pentara next to this benchmark's folder, or PENTARA_EXE.
// It runs on the offscreen platform unless PENTARA_BENCH_DISPLAY names an X
// display (for example an Xvfb one).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "PulseNullSink.h"
#include "sound/FluidSynthOutput.h"

namespace {

std::string PentaraExecutable() {
  if (const char* exe = std::getenv("PENTARA_EXE")) return exe;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  return (self.parent_path().parent_path() / "pentara").string();
}

struct Launch {
  bool ok = false;
  double toShownMs = 0;  // process start to first page paint
  double inMainMs = 0;   // the same, measured inside the program from main()
  double quitMs = 0;     // first page paint until the process has ended
  std::string error;
};

Launch LaunchOnce(const std::string& exe) {
  Launch launch;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("QT_QPA_PLATFORM=", 0) == 0 || entry.rfind("DISPLAY=", 0) == 0) continue;
    env.push_back(entry);
  }
  env.push_back("PENTARA_EXIT_AFTER_SHOWN=1");
  if (const char* display = std::getenv("PENTARA_BENCH_DISPLAY")) {
    env.push_back(std::string("DISPLAY=") + display);
  } else {
    env.push_back("QT_QPA_PLATFORM=offscreen");
  }
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) {
    launch.error = "pipe failed";
    return launch;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string path = exe;
  char* argv[] = {path.data(), nullptr};

  const auto started = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    launch.error = std::string("cannot start ") + exe + ": " + std::strerror(rc);
    return launch;
  }
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  const auto ended = std::chrono::steady_clock::now();

  long long shownNs = 0;
  double inMain = 0;
  const size_t at = text.find("shown-at-steady-ns ");
  const size_t after = text.find("shown-after-ms ");
  if (at == std::string::npos || after == std::string::npos) {
    launch.error = "no start-up report from " + exe + " (exit status " + std::to_string(status) + ")";
    return launch;
  }
  shownNs = std::atoll(text.c_str() + at + std::strlen("shown-at-steady-ns "));
  inMain = std::atof(text.c_str() + after + std::strlen("shown-after-ms "));
  const long long startNs = std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
  launch.ok = true;
  launch.toShownMs = static_cast<double>(shownNs - startNs) / 1e6;
  launch.inMainMs = inMain;
  launch.quitMs =
      static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(ended.time_since_epoch()).count() -
                          shownNs) /
      1e6;
  return launch;
}

// Where the synthesizer's audio goes during the runs.
struct SoundServer {
  std::filesystem::path dir;
  pentara::bench::PulseNullSink server;
  std::string status;   // why there is none, when there is none
  double readyMs = -1;  // time the synthesizer took to be ready here

  SoundServer() {
    char pattern[] = "/tmp/pentara-bench-startup-XXXXXX";
    if (!mkdtemp(pattern)) {
      status = "no folder for the sound server";
      return;
    }
    dir = pattern;
    std::string error;
    // PulseAudio's usual 44.1 kHz: a 48 kHz stream is then resampled, and a
    // freshly opened stream can take seconds to be drained, which is what a quit
    // right after start would wait for.
    if (!server.Start(dir, &error, 44100)) {
      status = error;
      return;
    }
  }

  // Opens the synthesizer here under the same server and waits until it is
  // ready. Done after the timed runs: its audio stream keeps the null sink
  // awake for a while, which would hide what a run meets on an idle server.
  void CheckSynthesizer() {
    if (!status.empty()) return;
    const auto start = std::chrono::steady_clock::now();
    auto open = pentara::FluidSynthOutput::Open(QString());
    if (!open) {
      status = open.reason().toStdString();
      return;
    }
    auto& synth = dynamic_cast<pentara::FluidSynthOutput&>(*open.value());
    const auto started = synth.WaitUntilStarted();
    readyMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (started.code != pentara::kMidiOk) status = started.reason.toStdString();
    synth.Close();
    // Its thread closes the audio stream on its own; the server stays until then.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  }
  ~SoundServer() {
    std::error_code ignored;
    if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
  }
};

void BM_StartupUntilPagePainted(benchmark::State& state, SoundServer* sound) {
  const std::string exe = PentaraExecutable();
  double inMain = 0, quit = 0;
  for (auto _ : state) {
    const Launch launch = LaunchOnce(exe);
    if (!launch.ok) {
      state.SkipWithError(launch.error.c_str());
      return;
    }
    state.SetIterationTime(launch.toShownMs / 1000.0);
    inMain += launch.inMainMs;
    quit += launch.quitMs;
  }
  state.counters["from_main_ms"] = benchmark::Counter(inMain, benchmark::Counter::kAvgIterations);
  // The program quits as soon as the page is painted, with the synthesizer
  // still starting: this is how long that quit takes.
  state.counters["quit_ms"] = benchmark::Counter(quit, benchmark::Counter::kAvgIterations);
  sound->CheckSynthesizer();
  if (!sound->status.empty()) {
    state.SetLabel("synthesizer without sound: " + sound->status);
  } else {
    state.SetLabel("synthesizer on, PulseAudio null sink");
    state.counters["synth_ready_ms"] = sound->readyMs;
  }
}
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  SoundServer sound;  // one server for every repetition
  // Target: under 170 ms with the synthesizer on.
  benchmark::RegisterBenchmark("BM_StartupUntilPagePainted", BM_StartupUntilPagePainted, &sound)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(10);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
