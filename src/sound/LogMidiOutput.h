// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A MIDI output that writes each message as a line of text: the milliseconds since
// the log was opened, then the three bytes in hex ("412 91 35 7F"). Each line is
// flushed at once, so another process can follow the log while the editor runs.
#include <QString>
#include <chrono>
#include <cstdio>
#include <memory>

#include "sound/MidiOutput.h"

namespace pentara {

class LogMidiOutput : public MidiOutput {
 public:
  // Creates (or empties) the file; kMidiLogFailed with a reason when it cannot.
  static MidiOpenResult Open(const QString& path);

  ~LogMidiOutput() override;
  void Send(uint8_t status, uint8_t data1, uint8_t data2) override;
  void Close() override;

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  LogMidiOutput(std::FILE* file, QString path);
  std::unique_ptr<std::FILE, FileCloser> file_;
  QString path_;
  bool failed_ = false;  // a write failed and was reported
  std::chrono::steady_clock::time_point opened_;
};

}  // namespace pentara
