// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Audio file bytes from interleaved float samples, encoded by libsndfile in
// memory, so that the finished file goes to disk through the one atomic writer.
#include <QByteArray>
#include <QString>
#include <memory>

#include "model/Result.h"

namespace pentara {

enum class AudioFileFormat {
  kWav,        // RIFF WAVE, 16-bit PCM
  kFlac,       // FLAC, 16-bit
  kOggVorbis,  // Ogg Vorbis
};

// The format a file name asks for by its extension (".wav", ".flac", ".ogg" or
// ".oga", in any case); a failure naming the extension otherwise.
Result<AudioFileFormat> AudioFormatForPath(const QString& path);
// The usual extension of a format, with its dot.
QString AudioFormatExtension(AudioFileFormat format);

class AudioEncoder {
 public:
  // An encoder of the format, or the reason libsndfile cannot write it.
  static Result<std::unique_ptr<AudioEncoder>> Open(AudioFileFormat format, int sampleRate, int channels);
  ~AudioEncoder();
  AudioEncoder(const AudioEncoder&) = delete;
  AudioEncoder& operator=(const AudioEncoder&) = delete;

  // Appends frames (channels samples each, interleaved, -1..1).
  Status Write(const float* samples, long frames);
  // Finishes the file (headers, last pages) and hands its bytes over; the encoder
  // takes nothing more afterwards.
  Result<QByteArray> Finish();

 private:
  struct State;
  explicit AudioEncoder(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace pentara
