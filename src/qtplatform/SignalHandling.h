// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM, SIGINT and SIGHUP (kill, Ctrl+C in the terminal, a logout) turned into
// a call on the window's thread, so the program ends in order instead of leaving
// a note sounding and the score lost. The signal handler only writes the signal
// number to a socket pair; a QSocketNotifier reads it and runs the call, from the
// event loop or from inside whatever dialog is open at that moment.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace pentara {

class TerminationSignals : public QObject {
 public:
  // Installs the handlers; onSignal gets the signal number and is expected to end
  // the program (with 128 + the number).
  explicit TerminationSignals(std::function<void(int)> onSignal);
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // False when the socket pair or a handler could not be set up (the signals then
  // keep their default action).
  bool Installed() const { return notifier_ != nullptr; }

 private:
  void Readable();

  std::function<void(int)> onSignal_;
  int fds_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
};

// A file-size limit (ulimit -f) then makes a write fail with "File too large"
// instead of killing the program.
void IgnoreFileSizeSignal();

}  // namespace pentara
