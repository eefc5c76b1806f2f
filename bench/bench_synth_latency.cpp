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

#include "sound/FluidSynthOutput.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kRate = 48000;
constexpr size_t kChunkBytes = kRate / 500 * 2;  // 2 ms of mono 16-bit
constexpr int kSilenceLevel = 64;                // of 32767
constexpr uint8_t kNote = 72;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A child process with, optionally, its standard input or output on a pipe.
struct Child {
  pid_t pid = 0;
  int input = -1;   // write end of its standard input
  int output = -1;  // read end of its standard output

  static std::optional<Child> Spawn(const std::vector<std::string>& args, bool pipeIn, bool pipeOut,
                                    const std::string& errLog, std::string* error) {
    int in[2] = {-1, -1}, out[2] = {-1, -1};
    if ((pipeIn && pipe(in) != 0) || (pipeOut && pipe(out) != 0)) {
      *error = "pipe failed";
      return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (pipeIn) {
      posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
      posix_spawn_file_actions_addclose(&actions, in[1]);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    if (pipeOut) {
      posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
      posix_spawn_file_actions_addclose(&actions, out[0]);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errLog.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    Child child;
    const int rc = posix_spawnp(&child.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (pipeIn) close(in[0]);
    if (pipeOut) close(out[1]);
    if (rc != 0) {
      *error = "cannot start " + args[0] + ": " + std::strerror(rc);
      if (pipeIn) close(in[1]);
      if (pipeOut) close(out[0]);
      return std::nullopt;
    }
    child.input = pipeIn ? in[1] : -1;
    child.output = pipeOut ? out[0] : -1;
    return child;
  }

  bool Running() const { return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0; }

  // Ends the child by its pid and reaps it.
  void Stop() {
    if (input >= 0) close(input);
    input = -1;
    if (pid > 0) {
      kill(pid, SIGTERM);
      for (int i = 0; i < 100 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(10ms);
      if (waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
      }
    }
    pid = 0;
    if (output >= 0) close(output);
    output = -1;
  }
};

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
  for (size_t i = 0; i < pids.size(); ++i)
    percent.push_back((CpuSeconds(pids[i]) - before[i]) / elapsed * 100.0);
  return percent;
}

// parec on the null sink's monitor; a thread stamps every chunk as it arrives.
class Recorder {
 public:
  bool Start(const std::string& errLog, std::string* error) {
    auto child = Child::Spawn({"parec", "-d", "bench.monitor", "--raw", "--format=s16le",
                               "--rate=48000", "--channels=1", "--latency-msec=2"},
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

  Child child_;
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
              *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()),
              v.size(), sent);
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

class Server {
 public:
  ~Server() { child_.Stop(); }
  bool Start(const std::filesystem::path& dir, std::string* error) {
    const std::string socket = (dir / "native").string();
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    setenv("PULSE_RUNTIME_PATH", (dir / "pulse").c_str(), 1);
    setenv("HOME", dir.c_str(), 1);  // its cookie and state stay in the folder
    setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
    setenv("PULSE_SINK", "bench", 1);
    auto child = Child::Spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                               "--use-pid-file=no", "--disallow-exit", "-L",
                               "module-null-sink sink_name=bench rate=48000 channels=2", "-L",
                               "module-native-protocol-unix auth-anonymous=1 socket=" + socket},
                              false, false, (dir / "pulseaudio.log").string(), error);
    if (!child) return false;
    child_ = *child;
    for (int i = 0; i < 500; ++i) {
      struct stat st;
      if (stat(socket.c_str(), &st) == 0) {
        std::this_thread::sleep_for(100ms);
        return true;
      }
      if (!child_.Running()) break;
      std::this_thread::sleep_for(10ms);
    }
    *error = "pulseaudio did not start (see " + (dir / "pulseaudio.log").string() + ")";
    child_.Stop();
    return false;
  }
  pid_t Pid() const { return child_.pid; }

 private:
  Child child_;
};

void MeasurePentara(Recorder& recorder, pid_t server, int notes, const std::string& errLog) {
  pentara::FluidSynthOutput::Options options;
  options.drivers = {"pulseaudio"};
  auto result = pentara::FluidSynthOutput::Open(options);
  if (result.code != pentara::kMidiOk) {
    std::printf("pentara: skipped: %s\n", result.reason.toLocal8Bit().constData());
    return;
  }
  auto& synth = dynamic_cast<pentara::FluidSynthOutput&>(*result.output);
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
  std::printf("%-34s pentara %.2f %%, server %.2f %% of a core (audio %s)\n", "pentara, CPU while silent",
              cpu[0], cpu[1], synth.AudioRunning() ? "running" : "closed");
  synth.Close();
}

void MeasureCommandLine(Recorder& recorder, pid_t server, int notes, const std::string& errLog) {
  std::string error;
  auto child = Child::Spawn({"fluidsynth", "-a", "pulseaudio", "-r", "48000", "-g", "0.5",
                             PENTARA_SOUNDFONT},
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
  const NoteSender send{[&] { say(on); }, [&] {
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
  std::printf("%-34s fluidsynth %.2f %%, server %.2f %% of a core\n",
              "fluidsynth, CPU while silent", cpu[0], cpu[1]);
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
    Server server;
    std::string error;
    if (!server.Start(dir, &error)) {
      std::printf("skipped: %s\n", error.c_str());
    } else {
      std::printf("PulseAudio null sink at 48 kHz; %d notes each; latency = Note On sent to the "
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
