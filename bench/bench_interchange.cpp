// SPDX-License-Identifier: GPL-3.0-or-later
// MusicXML and LilyPond export of a full score of 5000 events, MIDI import of
// that score's MIDI file (alone, and among accompanying tracks to choose the
// melody from), and MusicXML import of its MusicXML file.
#include <benchmark/benchmark.h>

#include "BenchScores.h"
#include "NotatedFullScore.h"
#include "interchange/LilyPondWriter.h"
#include "interchange/MelodyReduction.h"
#include "interchange/MidiFileExport.h"
#include "interchange/MidiImport.h"
#include "interchange/MusicXmlImport.h"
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

// The same with metre, pickup, key, dots, triplets, ties, spellings, repeats and endings.
void BM_WriteMusicXmlNotated5000(benchmark::State& state) {
  const ScoreEventStore store = bench::NotatedFullScore();
  for (auto _ : state) benchmark::DoNotOptimize(WriteMusicXml(store, QStringLiteral("score.tvm")));
  state.counters["bytes"] = static_cast<double>(WriteMusicXml(store, QStringLiteral("score.tvm")).size());
}
BENCHMARK(BM_WriteMusicXmlNotated5000)->Unit(benchmark::kMillisecond);

void BM_WriteLilyPondNotated5000(benchmark::State& state) {
  const ScoreEventStore store = bench::NotatedFullScore();
  for (auto _ : state) benchmark::DoNotOptimize(WriteLilyPond(store, QStringLiteral("score.tvm")));
}
BENCHMARK(BM_WriteLilyPondNotated5000)->Unit(benchmark::kMillisecond);

void RunImport(benchmark::State& state, const QByteArray& file) {
  const Result<ImportedMelody> once = ImportMidi(file);
  if (!once) {
    state.SkipWithError(qPrintable(once.reason()));
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(ImportMidi(file));
  state.counters["events"] = static_cast<double>(once.value().events.size());
}

// The file the MIDI export writes for a score of 2500 events: the import ties
// notes over the bar lines of the file's 4/4, so a full score would come back
// longer than a score can hold.
void BM_ImportMidiExport2500(benchmark::State& state) { RunImport(state, BuildMidiFile(FullScore(2500))); }
BENCHMARK(BM_ImportMidiExport2500)->Unit(benchmark::kMillisecond);

// The same score laid out with the nominal lengths, whatever the export writes.
void BM_ImportMidiNominal5000(benchmark::State& state) { RunImport(state, NominalMidiFile(FullScore())); }
BENCHMARK(BM_ImportMidiNominal5000)->Unit(benchmark::kMillisecond);

// The nominal file with eight more tracks of three-note chords in halves, as
// long as the melody, and a drum track: every track is a candidate to weigh.
QByteArray WithAccompaniment(const QByteArray& melodyFile, int64_t quarters) {
  QByteArray file = melodyFile;
  const auto addTrack = [&file](const QByteArray& events) {
    file.append("MTrk", 4);
    for (int shift = 24; shift >= 0; shift -= 8) file.append(static_cast<char>((events.size() >> shift) & 0xFF));
    file.append(events);
  };
  for (int channel = 1; channel <= 9; ++channel) {
    QByteArray track;
    const bool drums = channel == 9;
    const char on = static_cast<char>(0x90 | channel);
    for (int64_t q = 0; q < quarters; q += drums ? 1 : 2) {
      const uint32_t length = drums ? 240 : 480;
      const int notes = drums ? 1 : 3;
      for (int n = 0; n < notes; ++n) {
        AppendVarLength(track, 0);
        track.append(on).append(static_cast<char>(40 + channel + 4 * n)).append('\x50');
      }
      for (int n = 0; n < notes; ++n) {
        AppendVarLength(track, n == 0 ? length : 0);
        track.append(on).append(static_cast<char>(40 + channel + 4 * n)).append('\0');
      }
    }
    AppendVarLength(track, 0);
    track.append("\xFF\x2F\x00", 3);
    addTrack(track);
  }
  file[11] = 10;  // tracks
  return file;
}

void BM_ImportMidiAmongTenTracks5000(benchmark::State& state) {
  const ScoreEventStore store = FullScore();
  int64_t sixteenths = 0;
  for (int i = 1; i <= store.EventCount(); ++i) sixteenths += int64_t{1} << store[i].EventDuration;
  RunImport(state, WithAccompaniment(NominalMidiFile(store), sixteenths / 4));
}
BENCHMARK(BM_ImportMidiAmongTenTracks5000)->Unit(benchmark::kMillisecond);

// The file the MusicXML export writes for the score: notes tied across
// barlines, rests split at them.
void BM_ImportMusicXml5000(benchmark::State& state) {
  const QByteArray xml = WriteMusicXml(FullScore(), QStringLiteral("score.tvm"));
  const Result<ImportedScore> once = ImportMusicXml(xml);
  if (!once) {
    state.SkipWithError(qPrintable(once.reason()));
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(ImportMusicXml(xml));
  state.counters["events"] = static_cast<double>(once.value().events.size());
  state.counters["bytes"] = static_cast<double>(xml.size());
}
BENCHMARK(BM_ImportMusicXml5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
