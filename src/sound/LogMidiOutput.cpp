#include "sound/LogMidiOutput.h"

#include <QFile>

#include <cerrno>
#include <cstring>

namespace pentara {

MidiOpenResult LogMidiOutput::Open(const QString& path) {
  std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
  if (!file) {
    const int err = errno;
    return Fail("cannot create the MIDI log " + path + ": " + QString::fromLocal8Bit(std::strerror(err)),
                kMidiLogFailed);
  }
  return std::unique_ptr<MidiOutput>(new LogMidiOutput(file));
}

LogMidiOutput::LogMidiOutput(std::FILE* file)
    : file_(file), opened_(std::chrono::steady_clock::now()) {}

LogMidiOutput::~LogMidiOutput() { Close(); }

void LogMidiOutput::Send(uint8_t status, uint8_t data1, uint8_t data2) {
  if (!file_) return;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - opened_).count();
  std::fprintf(file_.get(), "%lld %02X %02X %02X\n", static_cast<long long>(ms), status, data1, data2);
  std::fflush(file_.get());
}

void LogMidiOutput::Close() { file_.reset(); }

}  // namespace pentara
