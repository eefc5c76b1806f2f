// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/AudioRender.h"

#include <fluidsynth.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "edit/Accompaniment.h"
#include "model/AtomicFileWriter.h"

namespace pentara {

namespace {

// Four times the live synthesizer's gain: a melody at mezzo forte peaks near
// -17 dBFS, at fortissimo near -9 dBFS, and a file is not much softer than other
// music played next to it. (Live, the sound server's volume does this.)
constexpr double kSynthGain = 2.0;
constexpr int kNoteChannel = 0;
constexpr int kPercussionChannel = 9;
constexpr int kChordChannel = 2;  // the accompaniment's, as the player's
// Frames synthesized at a time between two changes, and the block whose peak
// decides whether the tail has died away (20 ms: several periods of the lowest key).
constexpr int kChunkFrames = 4096;
constexpr int kTailBlockFrames = kAudioSampleRate / 50;

struct SettingsDeleter {
  void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};
struct SynthDeleter {
  void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};

// A Note On or Note Off on the sample it falls on.
struct Change {
  int64_t frame;
  bool on;
  int channel;
  int note;
  int velocity;
};

// The sample a time falls on, rounded to the nearest.
int64_t FrameOf(int64_t us) { return (us * kAudioSampleRate + 500000) / 1000000; }

std::vector<Change> ChangesOf(const std::vector<PlaybackItem>& items, const std::vector<AccompanimentNote>& chords,
                              int64_t* endFrame) {
  std::vector<Change> changes;
  *endFrame = 0;
  for (const AccompanimentNote& n : chords) {
    const int64_t start = FrameOf(n.startUs);
    const int64_t end = FrameOf(n.startUs + n.soundUs);
    if (n.velocity <= 0 || end <= start || n.note < 0 || n.note > 127) continue;
    *endFrame = std::max(*endFrame, end);
    changes.push_back({start, true, kChordChannel, n.note, std::min(n.velocity, 127)});
    changes.push_back({end, false, kChordChannel, n.note, 0});
  }
  for (const PlaybackItem& item : items) {
    const int64_t start = FrameOf(item.startUs);
    const int64_t end = FrameOf(item.startUs + item.soundUs);
    *endFrame = std::max({*endFrame, end, FrameOf(item.startUs + item.slotUs)});
    if (item.kind == PlaybackItem::Kind::kSilent || item.velocity <= 0 || end <= start) continue;
    if (item.note < 0 || item.note > 127) continue;
    const int channel = item.kind == PlaybackItem::Kind::kClick ? kPercussionChannel : kNoteChannel;
    changes.push_back({start, true, channel, item.note, std::min(item.velocity, 127)});
    changes.push_back({end, false, channel, item.note, 0});
  }
  // On one sample a note ends before the next one starts, so a repeated key sounds again.
  std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
    return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
  });
  return changes;
}

class OfflineSynth {
 public:
  static Result<std::unique_ptr<OfflineSynth>> Create(const QString& soundfont, int program) {
    auto synth = std::unique_ptr<OfflineSynth>(new OfflineSynth);
    synth->settings_.reset(new_fluid_settings());
    if (!synth->settings_) return Fail("cannot create the synthesizer settings");
    fluid_settings_setnum(synth->settings_.get(), "synth.sample-rate", kAudioSampleRate);
    fluid_settings_setnum(synth->settings_.get(), "synth.gain", kSynthGain);
    synth->synth_.reset(new_fluid_synth(synth->settings_.get()));
    if (!synth->synth_) return Fail("cannot create the synthesizer");
    if (soundfont.isEmpty() || !QFile::exists(soundfont)) return Fail("soundfont " + soundfont + " does not exist");
    const QByteArray path = QFile::encodeName(soundfont);
    if (fluid_synth_sfload(synth->synth_.get(), path.constData(), 1) == FLUID_FAILED)
      return Fail("cannot load soundfont " + soundfont);
    fluid_synth_program_change(synth->synth_.get(), kNoteChannel, std::clamp(program, 0, 127));
    return synth;
  }

  void Apply(const Change& c) {
    if (c.on)
      fluid_synth_noteon(synth_.get(), c.channel, c.note, c.velocity);
    else
      fluid_synth_noteoff(synth_.get(), c.channel, c.note);
  }

  // The next frames, interleaved stereo, into out (resized to fit).
  void Render(int frames, std::vector<float>& out) {
    out.resize(static_cast<size_t>(frames) * kAudioChannels);
    fluid_synth_write_float(synth_.get(), frames, out.data(), 0, 2, out.data(), 1, 2);
  }

 private:
  OfflineSynth() = default;
  std::unique_ptr<fluid_settings_t, SettingsDeleter> settings_;  // outlives the synthesizer
  std::unique_ptr<fluid_synth_t, SynthDeleter> synth_;
};

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (const float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

}  // namespace

Result<QByteArray> RenderAudio(const std::vector<PlaybackItem>& items, AudioFileFormat format,
                               const AudioRenderOptions& options) {
  Result<std::unique_ptr<OfflineSynth>> created = OfflineSynth::Create(options.soundfont, options.program);
  if (!created) return created.failure();
  OfflineSynth& synth = *created.value();
  Result<std::unique_ptr<AudioEncoder>> opened = AudioEncoder::Open(format, kAudioSampleRate, kAudioChannels);
  if (!opened) return opened.failure();
  AudioEncoder& encoder = *opened.value();

  int64_t endFrame = 0;
  const std::vector<Change> changes = ChangesOf(items, options.chords, &endFrame);
  const auto cancelled = [&](int64_t frame) {
    return options.progress && endFrame > 0 &&
           !options.progress(static_cast<double>(std::min(frame, endFrame)) / static_cast<double>(endFrame));
  };

  std::vector<float> buffer;
  int64_t frame = 0;
  size_t next = 0;
  while (frame < endFrame) {
    while (next < changes.size() && changes[next].frame <= frame) synth.Apply(changes[next++]);
    int64_t until = std::min(endFrame, frame + kChunkFrames);
    if (next < changes.size()) until = std::min(until, changes[next].frame);
    const int frames = static_cast<int>(until - frame);
    synth.Render(frames, buffer);
    if (Status written = encoder.Write(buffer.data(), frames); !written) return written.failure();
    frame = until;
    if (cancelled(frame)) return Fail("the audio render was stopped", kAudioRenderCancelled);
  }
  // The Note Offs on the last sample, then the release tail while it is heard.
  while (next < changes.size()) synth.Apply(changes[next++]);
  const int64_t maxTail = int64_t{kAudioMaxTailMs} * kAudioSampleRate / 1000;
  for (int64_t tail = 0; tail < maxTail; tail += kTailBlockFrames) {
    synth.Render(kTailBlockFrames, buffer);
    if (Peak(buffer) < kAudioTailThreshold) break;
    if (Status written = encoder.Write(buffer.data(), kTailBlockFrames); !written) return written.failure();
  }
  if (options.progress) options.progress(1.0);
  return encoder.Finish();
}

Status ExportScoreAudio(const QString& path, const ScoreEventStore& store, const QString& soundfont,
                        std::function<bool(double)> progress, bool accompaniment) {
  AudioRenderOptions options;
  options.soundfont = soundfont;
  options.program = store.Properties.program;
  options.progress = std::move(progress);
  const EventSequence events(store);
  PlaybackPlan plan = PlanPlayback(events, store.Properties);
  if (accompaniment) {
    AddAccompaniment(plan, events);
    options.chords = plan.Accompaniment();
  }
  return ExportAudioFile(path, plan.Unrolled(), options);
}

Status ExportAudioFile(const QString& path, const std::vector<PlaybackItem>& items, const AudioRenderOptions& options) {
  const Result<AudioFileFormat> format = AudioFormatForPath(path);
  if (!format) return format.failure();
  Result<QByteArray> bytes = RenderAudio(items, format.value(), options);
  if (!bytes) return bytes.failure();
  return WriteFileAtomically(path, bytes.value());
}

}  // namespace pentara
