// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and reading a full score of 5000 events.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "BenchScores.h"
#include "model/AtomicFileWriter.h"
#include "model/MusicTables.h"
#include "model/ScoreFile.h"

namespace {

using namespace pentara;
using bench::FullScore;

void BM_WriteScoreText5000(benchmark::State& state) {
  const ScoreEventStore store = FullScore();
  for (auto _ : state) benchmark::DoNotOptimize(WriteScoreText(store));
}
BENCHMARK(BM_WriteScoreText5000)->Unit(benchmark::kMicrosecond);

// What a save does: the text, then the program's atomic writer (a temporary
// file in the folder, written and synced, renamed over the score, the folder
// synced).
void BM_SaveScore5000(benchmark::State& state) {
  const ScoreEventStore store = FullScore();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("score.tvm"));
  for (auto _ : state) {
    if (!WriteFileAtomically(path, WriteScoreText(store))) {
      state.SkipWithError("cannot write the score file");
      break;
    }
  }
}
BENCHMARK(BM_SaveScore5000)->Unit(benchmark::kMicrosecond);

void BM_ReadScoreText5000(benchmark::State& state) {
  const QByteArray text = WriteScoreText(FullScore());
  const std::string_view view(text.constData(), static_cast<size_t>(text.size()));
  for (auto _ : state) {
    ScoreReadResult r = ReadScoreText(view);
    if (r.events.size() != static_cast<size_t>(ScoreEventStore::kCapacity)) {
      state.SkipWithError("not all events read");
      break;
    }
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ReadScoreText5000)->Unit(benchmark::kMicrosecond);

// Reading the file from disk, then its events.
void BM_ReadScoreFile5000(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("score.tvm"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(WriteScoreText(FullScore())) < 0) {
      state.SkipWithError("cannot write the score file");
      return;
    }
  }
  for (auto _ : state) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
      state.SkipWithError("cannot open the score file");
      break;
    }
    const QByteArray text = f.readAll();
    benchmark::DoNotOptimize(ReadScoreText(std::string_view(text.constData(), static_cast<size_t>(text.size()))));
  }
}
BENCHMARK(BM_ReadScoreFile5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
