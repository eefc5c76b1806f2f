// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtplatform/SignalHandling.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace pentara {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The write end of the socket pair. A signal handler gets nothing but the signal
// number, so this one value has to live where the handler can reach it.
volatile std::sig_atomic_t signalWriteFd = -1;

extern "C" void WriteSignalNumber(int signo) {
  const int savedErrno = errno;
  const int fd = signalWriteFd;
  if (fd >= 0) {
    const unsigned char byte = static_cast<unsigned char>(signo);
    // Non-blocking: with the buffer full a signal is already on its way.
    [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
  }
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> onSignal) : onSignal_(std::move(onSignal)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_) != 0) {
    fds_[0] = fds_[1] = -1;
    return;
  }
  ::fcntl(fds_[1], F_SETFL, ::fcntl(fds_[1], F_GETFL) | O_NONBLOCK);
  signalWriteFd = fds_[1];
  struct sigaction action {};
  action.sa_handler = WriteSignalNumber;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signo : kSignals) {
    // A signal the program was started with ignored (nohup, a background job of
    // a shell without job control) stays ignored.
    struct sigaction old {};
    if (::sigaction(signo, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    ::sigaction(signo, &action, nullptr);
  }
  notifier_ = new QSocketNotifier(fds_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Readable(); });
}

TerminationSignals::~TerminationSignals() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int signo : kSignals) {
    struct sigaction current {};
    if (::sigaction(signo, nullptr, &current) == 0 && current.sa_handler == WriteSignalNumber)
      ::sigaction(signo, &action, nullptr);
  }
  signalWriteFd = -1;
  delete notifier_;
  for (const int fd : fds_)
    if (fd >= 0) ::close(fd);
}

void TerminationSignals::Readable() {
  unsigned char byte = 0;
  if (::read(fds_[0], &byte, 1) != 1) return;
  // Nothing more is read: the call ends the program.
  notifier_->setEnabled(false);
  if (onSignal_) onSignal_(byte);
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace pentara
