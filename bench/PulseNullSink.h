// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PulseAudio server of a benchmark's own, with one null sink "bench" (48 kHz
// unless told otherwise) and its socket in a folder of the benchmark. Start points this process's
// PulseAudio clients (and the children it starts) at it.
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "ChildProcess.h"

namespace pentara::bench {

class PulseNullSink {
 public:
  ~PulseNullSink() { child_.Stop(); }
  bool Start(const std::filesystem::path& dir, std::string* error, int rate = 48000) {
    const std::string socket = (dir / "native").string();
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    setenv("PULSE_RUNTIME_PATH", (dir / "pulse").c_str(), 1);
    setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
    setenv("PULSE_SINK", "bench", 1);
    auto child = ChildProcess::Spawn(
        {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disallow-exit", "-L",
         "module-null-sink sink_name=bench channels=2 rate=" + std::to_string(rate), "-L",
         "module-native-protocol-unix auth-anonymous=1 socket=" + socket},
        false, false, (dir / "pulseaudio.log").string(), error,
        {"HOME=" + dir.string()});  // its cookie and state stay there
    if (!child) return false;
    child_ = *child;
    for (int i = 0; i < 500; ++i) {
      struct stat st;
      if (stat(socket.c_str(), &st) == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return true;
      }
      if (!child_.Running()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    *error = "pulseaudio did not start (see " + (dir / "pulseaudio.log").string() + ")";
    child_.Stop();
    return false;
  }
  pid_t Pid() const { return child_.pid; }

 private:
  ChildProcess child_;
};

}  // namespace pentara::bench
