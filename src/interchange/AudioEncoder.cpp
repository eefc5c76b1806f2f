// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/AudioEncoder.h"

#include <sndfile.h>

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace pentara {

namespace {

// A growing file in memory with a position, as libsndfile's virtual I/O sees it.
struct MemoryFile {
  QByteArray bytes;
  // May lie past the end of bytes after a seek; reading there gives nothing, and writing there
  // first fills the gap.
  sf_count_t position = 0;
};

sf_count_t MemoryLength(void* data) { return static_cast<MemoryFile*>(data)->bytes.size(); }

// Any whence other than SEEK_CUR and SEEK_END counts from the start. A target before the start
// returns -1 and leaves the position as it was; one past the end is accepted without growing the
// buffer.
sf_count_t MemorySeek(sf_count_t offset, int whence, void* data) {
  auto* file = static_cast<MemoryFile*>(data);
  sf_count_t base = 0;
  if (whence == SEEK_CUR) base = file->position;
  if (whence == SEEK_END) base = file->bytes.size();
  const sf_count_t to = base + offset;
  if (to < 0) return -1;
  file->position = to;
  return to;
}

sf_count_t MemoryRead(void* out, sf_count_t count, void* data) {
  auto* file = static_cast<MemoryFile*>(data);
  // Negative when the position is past the end, so it is raised to 0 and the read returns 0 bytes.
  const sf_count_t available = std::max<sf_count_t>(0, file->bytes.size() - file->position);
  const sf_count_t n = std::min(count, available);
  if (n > 0) std::memcpy(out, file->bytes.constData() + file->position, static_cast<size_t>(n));
  file->position += n;
  return n;
}

// Overwrites in place and grows the buffer only when the block ends past it, which lets libsndfile
// go back and complete a header. With 100 bytes held, 4 bytes written at position 40 leave the
// size at 100 and the position at 44.
sf_count_t MemoryWrite(const void* in, sf_count_t count, void* data) {
  auto* file = static_cast<MemoryFile*>(data);
  const sf_count_t end = file->position + count;
  if (end > file->bytes.size()) file->bytes.resize(static_cast<qsizetype>(end), '\0');
  std::memcpy(file->bytes.data() + file->position, in, static_cast<size_t>(count));
  file->position = end;
  return count;
}

sf_count_t MemoryTell(void* data) { return static_cast<MemoryFile*>(data)->position; }

int SndfileFormat(AudioFileFormat format) {
  switch (format) {
    case AudioFileFormat::kWav:
      return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    case AudioFileFormat::kFlac:
      return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    case AudioFileFormat::kOggVorbis:
      return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  }
  return 0;
}

// With a null file, libsndfile gives the error of the last failed open, which has no handle to
// ask.
QString SndfileReason(SNDFILE* file) { return QString::fromUtf8(sf_strerror(file)); }

}  // namespace

Result<AudioFileFormat> AudioFormatForPath(const QString& path) {
  // Only the part after the last dot counts, in lower case: "take.1.FLAC" gives "flac".
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == "wav") return AudioFileFormat::kWav;
  if (suffix == "flac") return AudioFileFormat::kFlac;
  if (suffix == "ogg" || suffix == "oga") return AudioFileFormat::kOggVorbis;
  const QString named = suffix.isEmpty() ? QStringLiteral("a name without an extension") : "\"." + suffix + "\"";
  return Fail("cannot tell the audio format of " + named + " (use .wav, .flac or .ogg)");
}

QString AudioFormatExtension(AudioFileFormat format) {
  switch (format) {
    case AudioFileFormat::kWav:
      return QStringLiteral(".wav");
    case AudioFileFormat::kFlac:
      return QStringLiteral(".flac");
    case AudioFileFormat::kOggVorbis:
      return QStringLiteral(".ogg");
  }
  return {};
}

// libsndfile keeps the address of memory for its callbacks, so a State must not move while file is
// open. It lives on the heap, and only the pointer to it changes hands.
struct AudioEncoder::State {
  MemoryFile memory;
  SF_VIRTUAL_IO io{&MemoryLength, &MemorySeek, &MemoryRead, &MemoryWrite, &MemoryTell};
  SNDFILE* file = nullptr;
  int channels = 0;
  bool integer = false;    // 16-bit PCM: the samples are rounded here
  std::vector<short> pcm;  // the last block, rounded
};

AudioEncoder::AudioEncoder(std::unique_ptr<State> state) : state_(std::move(state)) {}

AudioEncoder::~AudioEncoder() {
  // Closing can still write to memory, so it happens here, before state_ is destroyed. After
  // Finish, file is null and nothing is closed twice.
  if (state_ && state_->file) sf_close(state_->file);
}

Result<std::unique_ptr<AudioEncoder>> AudioEncoder::Open(AudioFileFormat format, int sampleRate, int channels) {
  auto state = std::make_unique<State>();
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = channels;
  info.format = SndfileFormat(format);
  if (!sf_format_check(&info))
    return Fail("this libsndfile cannot write " + AudioFormatExtension(format).mid(1) + " files");
  state->file = sf_open_virtual(&state->io, SFM_WRITE, &info, &state->memory);
  if (!state->file) return Fail("cannot start the audio file: " + SndfileReason(nullptr));
  state->channels = channels;
  state->integer = format != AudioFileFormat::kOggVorbis;
  return std::unique_ptr<AudioEncoder>(new AudioEncoder(std::move(state)));
}

Status AudioEncoder::Write(const float* samples, long frames) {
  if (!state_->file) return Fail("the audio file is already finished");
  if (frames <= 0) return {};
  sf_count_t written = 0;
  if (state_->integer) {
    // Rounded and clipped here, the same way for every 16-bit format, so that a
    // WAV and a FLAC file of one render hold the very same samples.
    const size_t n = static_cast<size_t>(frames) * static_cast<size_t>(state_->channels);
    state_->pcm.resize(n);
    // Clamping comes first, as a larger value would not fit a short. 1.0 gives 32767, -1.0 and
    // -1.5 both give -32767.
    for (size_t i = 0; i < n; ++i)
      state_->pcm[i] = static_cast<short>(std::lrint(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    written = sf_writef_short(state_->file, state_->pcm.data(), frames);
  } else {
    written = sf_writef_float(state_->file, samples, frames);
  }
  // Both calls count frames, not single samples, so the comparison holds for any number of
  // channels.
  if (written != frames) return Fail("cannot encode the audio: " + SndfileReason(state_->file));
  return {};
}

Result<QByteArray> AudioEncoder::Finish() {
  if (!state_->file) return Fail("the audio file is already finished");
  const int closed = sf_close(state_->file);
  // Cleared before the result is checked: the handle is gone even when closing fails, and the
  // destructor and later calls must not use it.
  state_->file = nullptr;
  if (closed != 0) return Fail("cannot finish the audio file: " + QString::fromUtf8(sf_error_number(closed)));
  // Taken only after sf_close, which writes what the encoder still holds.
  return std::move(state_->memory.bytes);
}

}  // namespace pentara
