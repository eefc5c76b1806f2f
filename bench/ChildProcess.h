// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A child process of a benchmark: a sound server, a recorder, a synthesizer.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Starts a program with posix_spawnp, wires its standard streams to pipes, /dev/null or a log
// file, and later ends and reaps it. Spawn hands back a plain value holding the pid and the
// parent's pipe ends. There is no destructor, so whoever keeps the value must call Stop, and on
// one copy only, since copies share the same pid and descriptors.
extern char** environ;

namespace pentara::bench {

// A child process with, optionally, its standard input or output on a pipe.
struct ChildProcess {
  pid_t pid = 0;
  int input = -1;   // write end of its standard input
  int output = -1;  // read end of its standard output

  static std::optional<ChildProcess> Spawn(const std::vector<std::string>& args, bool pipeIn, bool pipeOut,
                                           const std::string& errLog, std::string* error,
                                           const std::vector<std::string>& extraEnv = {}) {
    int in[2] = {-1, -1}, out[2] = {-1, -1};
    if ((pipeIn && pipe(in) != 0) || (pipeOut && pipe(out) != 0)) {
      *error = "pipe failed";
      return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (pipeIn) {
      posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
      // The child must not keep the write end of its own input, or it would never see end of file
      // when the parent closes it.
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
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // argv needs writable char pointers, so they point into this copy, which must stay unchanged
    // until the spawn returns.
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);  // the first of a name wins
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    ChildProcess child;
    const int rc = posix_spawnp(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends; holding out[1] open would keep a reader of output from
    // ever reaching end of file.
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

  // With WNOHANG, waitpid gives 0 only while the child runs; once it has ended, this call reaps
  // it.
  bool Running() const { return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0; }

  // Ends the child by its pid and reaps it.
  void Stop() {
    if (input >= 0) close(input);
    input = -1;
    if (pid > 0) {
      kill(pid, SIGTERM);
      // Polls up to 100 times, 10 ms apart, so the child has about a second before SIGKILL.
      for (int i = 0; i < 100 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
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

}  // namespace pentara::bench
