// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/LogMidiOutput.h"

#include <QFile>
#include <cerrno>
#include <cstring>

namespace pentara {

// Writes MIDI messages to a text file. Open creates the file and gives the object sole ownership
// of it, Send stamps each message with the time since construction and flushes its line, and
// Close, which the destructor also runs, drops the file so that later Sends do nothing.
MidiOpenResult LogMidiOutput::Open(const QString& path) {
  std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
  if (!file) {
    // Saved first, because building the message can change errno.
    const int err = errno;
    return Fail("cannot create the MIDI log " + path + ": " + QString::fromLocal8Bit(std::strerror(err)),
                kMidiLogFailed);
  }
  return std::unique_ptr<MidiOutput>(new LogMidiOutput(file, path));
}

LogMidiOutput::LogMidiOutput(std::FILE* file, QString path)
    : file_(file), path_(std::move(path)), opened_(std::chrono::steady_clock::now()) {}

LogMidiOutput::~LogMidiOutput() { Close(); }

void LogMidiOutput::Send(uint8_t status, uint8_t data1, uint8_t data2) {
  if (!file_) return;
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - opened_).count();
  // Cleared so that an older error is not reported as this write's.
  errno = 0;
  const bool written =
      std::fprintf(file_.get(), "%lld %02X %02X %02X\n", static_cast<long long>(ms), status, data1, data2) > 0 &&
      std::fflush(file_.get()) == 0;
  if (written || failed_) return;
  // The first lost line is reported; the log keeps trying, so it goes on once
  // there is room again.
  failed_ = true;
  // EIO stands in when the write failed without setting errno.
  const int err = errno != 0 ? errno : EIO;
  if (onFailure) onFailure("the MIDI log " + path_ + ": " + QString::fromLocal8Bit(std::strerror(err)));
}

void LogMidiOutput::Close() { file_.reset(); }

}  // namespace pentara
