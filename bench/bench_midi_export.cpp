// SPDX-License-Identifier: GPL-3.0-or-later
// Building the MIDI file of a full score of 5000 events.
#include <benchmark/benchmark.h>

#include "NotatedFullScore.h"
#include "interchange/MidiFileExport.h"
#include "model/MusicTables.h"

namespace {

using namespace pentara;

// Notes of every duration over the whole keyboard, with single rests and runs of rests.
ScoreEventStore FullScore() {
  ScoreEventStore store;
  for (int i = 0; !store.IsFull(); ++i) {
    const int d = i % kDurationCount;
    const bool rest = i % 7 == 5 || i % 7 == 6 || i % 11 == 0;
    store.AppendEvent(rest ? 0 : static_cast<int16_t>(1 + i % kKeyCount), static_cast<int16_t>(d), 0, 0, 0, 0);
  }
  return store;
}

void BM_BuildMidiFile5000(benchmark::State& state) {
  const ScoreEventStore store = FullScore();
  for (auto _ : state) benchmark::DoNotOptimize(BuildMidiFile(store));
}
BENCHMARK(BM_BuildMidiFile5000)->Unit(benchmark::kMicrosecond);

void BM_BuildMidiFile5000Notes(benchmark::State& state) {
  ScoreEventStore store;
  while (!store.IsFull()) store.AppendEvent(36, 4, 0, -18, -3, 9);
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
