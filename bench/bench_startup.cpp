// Start-up time of the real program: from just before the process is started
// until its main window is shown with the page painted, the built-in
// synthesizer's soundfont load included. pentara reports the moment of its first
// page paint on the steady clock when PENTARA_EXIT_AFTER_SHOWN=1, then quits.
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
#include <vector>

extern char** environ;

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
  const long long startNs =
      std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
  launch.ok = true;
  launch.toShownMs = static_cast<double>(shownNs - startNs) / 1e6;
  launch.inMainMs = inMain;
  return launch;
}

void BM_StartupUntilPagePainted(benchmark::State& state) {
  const std::string exe = PentaraExecutable();
  double inMain = 0;
  for (auto _ : state) {
    const Launch launch = LaunchOnce(exe);
    if (!launch.ok) {
      state.SkipWithError(launch.error.c_str());
      return;
    }
    state.SetIterationTime(launch.toShownMs / 1000.0);
    inMain += launch.inMainMs;
  }
  state.counters["from_main_ms"] = benchmark::Counter(inMain, benchmark::Counter::kAvgIterations);
}
// Target: under 300 ms.
BENCHMARK(BM_StartupUntilPagePainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
