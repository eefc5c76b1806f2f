// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score as an audio file: its playback items synthesized offline by
// FluidSynth, sample by sample at the items' own times, with no sound device,
// and encoded as WAV, FLAC or Ogg Vorbis.
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

#include "interchange/AudioEncoder.h"
#include "model/PlaybackSchedule.h"
#include "model/Result.h"
#include "model/ScoreEventStore.h"

namespace pentara {

inline constexpr int kAudioSampleRate = 48000;
inline constexpr int kAudioChannels = 2;
// The release tail ends once a block of it peaks below -60 dBFS, or after this long.
inline constexpr double kAudioTailThreshold = 0.001;
inline constexpr int kAudioMaxTailMs = 10000;

// Failure code of a render that its progress callback stopped.
inline constexpr int kAudioRenderCancelled = 1;

struct AudioRenderOptions {
  // The SoundFont file to play, the one the live synthesizer uses (FluidSynthEngine::
  // CheckSoundfont of the user's choice gives its path).
  QString soundfont;
  int program = 0;  // General MIDI program of the notes (0: acoustic grand piano)
  // The accompaniment's chord notes (PlaybackPlan::Accompaniment of one pass),
  // on channel 3 as the player sounds them; empty without accompaniment.
  std::vector<AccompanimentNote> chords;
  // Called now and then with the share rendered so far (0..1); returning false
  // stops the render with kAudioRenderCancelled.
  std::function<bool(double)> progress;
};

// The file's bytes: notes on channel 1 with the program, clicks on the percussion
// channel 10, each started and stopped on the sample of its time (48 kHz, stereo).
// The file lasts until the last item's slot ends (a closing rest included), then
// the release tail, cut where it has died away. The reason on failure: the soundfont, the synthesizer or the encoder.
Result<QByteArray> RenderAudio(const std::vector<PlaybackItem>& items, AudioFileFormat format,
                               const AudioRenderOptions& options);

// The audio file of the whole score, as the editor plays it from its first event:
// the store's properties give tempo, velocity and instrument; with
// `accompaniment`, the chord symbols sound as the player's block chords.
Status ExportScoreAudio(const QString& path, const ScoreEventStore& store, const QString& soundfont,
                        std::function<bool(double)> progress = {}, bool accompaniment = false);

// RenderAudio in the format of path's extension, written atomically to path; the
// system's reason on a failed write, and the old file, if any, stays whole.
Status ExportAudioFile(const QString& path, const std::vector<PlaybackItem>& items, const AudioRenderOptions& options);

}  // namespace pentara
