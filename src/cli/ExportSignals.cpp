// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ExportSignals.h"

#include <pthread.h>

#include <csignal>
#include <system_error>
#include <thread>

#include "model/AtomicFileWriter.h"

namespace pentara {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// Ends the program by the signal itself, so that the shell sees what ended it.
[[noreturn]] void EndBySignal(int signo) {
  std::signal(signo, SIG_DFL);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, signo);
  pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  std::raise(signo);
  std::_Exit(128 + signo);  // reached only if the signal did not end the program
}

}  // namespace

void EndOnSignalsBetweenWrites() {
  sigset_t waited;
  sigemptyset(&waited);
  for (const int signo : kSignals) {
    struct sigaction old {};
    if (::sigaction(signo, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaddset(&waited, signo);
  }
  if (pthread_sigmask(SIG_BLOCK, &waited, nullptr) != 0) return;
  try {
    std::thread([waited] {
      int signo = 0;
      while (sigwait(&waited, &signo) != 0) {
      }
      EndBetweenFileWrites([signo] { EndBySignal(signo); });
    }).detach();
  } catch (const std::system_error&) {
    // No thread: the signals act at once again, as before.
    pthread_sigmask(SIG_UNBLOCK, &waited, nullptr);
  }
}

}  // namespace pentara
