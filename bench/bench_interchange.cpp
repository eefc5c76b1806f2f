// SPDX-License-Identifier: GPL-3.0-or-later
// MusicXML and LilyPond export of a full score of 5000 events, and MIDI import
// of that score's MIDI file.
#include <benchmark/benchmark.h>

#include "BenchScores.h"
#include "interchange/LilyPondWriter.h"
#include "interchange/MelodyReduction.h"
#include "interchange/MidiFileExport.h"
#include "interchange/MidiImport.h"
#include "interchange/MusicXmlWriter.h"
#include "interchange/VariableLength.h"
#include "model/MusicTables.h"

namespace {

using namespace pentara;
using bench::FullScore;

// The export's layout with the nominal lengths (60 ticks to the sixteenth at
// 240 per quarter), one track of notes.
QByteArray NominalMidiFile(const ScoreEventStore& store) {
  QByteArray track;
  uint32_t rest = 0;
  for (int i = 1; i <= store.EventCount(); ++i) {
    const ScoreEvent& e = store[i];
    const uint32_t ticks = 60u << e.EventDuration;
    if (e.IsRest()) {
      rest += ticks;
      continue;
    }
    const char note = static_cast<char>(e.EventKey + MidiBaseNote);
    AppendVarLength(track, rest);
    track.append('\x90').append(note).append('\x40');
    AppendVarLength(track, ticks);
    track.append('\x90').append(note).append('\0');
    rest = 0;
  }
  AppendVarLength(track, rest);
  track.append("\xFF\x2F\x00", 3);
  QByteArray file("MThd\0\0\0\x06\0\0\0\x01\0\xF0MTrk", 18);
  for (int shift = 24; shift >= 0; shift -= 8) file.append(static_cast<char>((track.size() >> shift) & 0xFF));
  return file + track;
}

void BM_WriteMusicXml5000(benchmark::State& state) {
  const ScoreEventStore store = FullScore();
  for (auto _ : state) benchmark::DoNotOptimize(WriteMusicXml(store, QStringLiteral("score.tvm")));
  state.counters["bytes"] = static_cast<double>(WriteMusicXml(store, QStringLiteral("score.tvm")).size());
}
BENCHMARK(BM_WriteMusicXml5000)->Unit(benchmark::kMillisecond);

void BM_WriteLilyPond5000(benchmark::State& state) {
  const ScoreEventStore store = FullScore();
  for (auto _ : state) benchmark::DoNotOptimize(WriteLilyPond(store, QStringLiteral("score.tvm")));
}
BENCHMARK(BM_WriteLilyPond5000)->Unit(benchmark::kMillisecond);

void RunImport(benchmark::State& state, const QByteArray& file) {
  const Result<ImportedMelody> once = ImportMidi(file);
  if (!once) {
    state.SkipWithError(qPrintable(once.reason()));
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(ImportMidi(file));
  state.counters["events"] = static_cast<double>(once.value().events.size());
}

// The file the MIDI export writes for the score.
void BM_ImportMidiExport5000(benchmark::State& state) { RunImport(state, BuildMidiFile(FullScore())); }
BENCHMARK(BM_ImportMidiExport5000)->Unit(benchmark::kMillisecond);

// The same score laid out with the nominal lengths, whatever the export writes.
void BM_ImportMidiNominal5000(benchmark::State& state) { RunImport(state, NominalMidiFile(FullScore())); }
BENCHMARK(BM_ImportMidiNominal5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
