// SPDX-License-Identifier: GPL-3.0-or-later
// Building the MIDI file of a full score of 5000 events.
#include <benchmark/benchmark.h>

#include "BenchScores.h"
#include "NotatedFullScore.h"
#include "interchange/MidiFileExport.h"
#include "model/MusicTables.h"

namespace {

using namespace pentara;
using bench::FullScore;

void BM_BuildMidiFile5000(benchmark::State& state) {
  const ScoreEventStore store = FullScore();
  for (auto _ : state) benchmark::DoNotOptimize(BuildMidiFile(store));
}
BENCHMARK(BM_BuildMidiFile5000)->Unit(benchmark::kMicrosecond);

void BM_BuildMidiFile5000Notes(benchmark::State& state) {
  const ScoreEventStore store = bench::FullStoreOf({36, 4, 0, -18, -3, 9});
  for (auto _ : state) benchmark::DoNotOptimize(BuildMidiFile(store));
}
BENCHMARK(BM_BuildMidiFile5000Notes)->Unit(benchmark::kMicrosecond);

// Dots, triplets, ties and a key; the repeats make it sound as about 6000 notes.
void BM_BuildMidiFile5000Notated(benchmark::State& state) {
  const ScoreEventStore store = bench::NotatedFullScore();
  for (auto _ : state) benchmark::DoNotOptimize(BuildMidiFile(store));
  state.counters["bytes"] = static_cast<double>(BuildMidiFile(store).size());
}
BENCHMARK(BM_BuildMidiFile5000Notated)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
