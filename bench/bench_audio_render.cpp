// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering a score of 200 events to an audio file, in each format, and a full
// score of 5000 to WAV, with how many times faster than its playing time the
// render is ("times_real_time": 10 renders a minute of music in six seconds).
#include <benchmark/benchmark.h>

#include "BenchScores.h"
#include "interchange/AudioRender.h"
#include "model/MusicTables.h"

namespace {

using namespace pentara;

std::vector<PlaybackItem> Score(int events) {
  const ScoreEventStore store = bench::FullScore(events);
  return PlanPlayback(EventSequence(store), store.Properties).Unrolled();
}

void RenderScore(benchmark::State& state, int events, AudioFileFormat format) {
  const std::vector<PlaybackItem> items = Score(events);
  AudioRenderOptions options;
  options.soundfont = PENTARA_SOUNDFONT;
  double playingMs = 0;
  for (const PlaybackItem& item : items) playingMs = std::max(playingMs, (item.startUs + item.slotUs) / 1000.0);
  for (auto _ : state) {
    Result<QByteArray> bytes = RenderAudio(items, format, options);
    if (!bytes) {
      state.SkipWithError(bytes.reason().toStdString().c_str());
      return;
    }
    benchmark::DoNotOptimize(bytes.value());
  }
  state.counters["times_real_time"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * playingMs / 1000.0, benchmark::Counter::kIsRate);
  state.counters["playing_s"] = playingMs / 1000.0;
}
void BM_RenderAudio200(benchmark::State& state) {
  RenderScore(state, 200, static_cast<AudioFileFormat>(state.range(0)));
}
BENCHMARK(BM_RenderAudio200)
    ->ArgName("format")  // 0 WAV, 1 FLAC, 2 Ogg Vorbis
    ->Arg(static_cast<int>(AudioFileFormat::kWav))
    ->Arg(static_cast<int>(AudioFileFormat::kFlac))
    ->Arg(static_cast<int>(AudioFileFormat::kOggVorbis))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A full score (5000 events, 41 minutes) to WAV, once: the largest file the
// editor writes, about 480 MB, held in memory until it is written.
void BM_RenderAudio5000Wav(benchmark::State& state) { RenderScore(state, 5000, AudioFileFormat::kWav); }
BENCHMARK(BM_RenderAudio5000Wav)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
