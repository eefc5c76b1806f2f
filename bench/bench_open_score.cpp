// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the largest score the editor takes: 5000 events read from a file and
// drawn on a fresh page, as File > Open does it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "BenchScores.h"
#include "app/Editor.h"
#include "cli/HeadlessPlatform.h"
#include "model/MusicTables.h"
#include "model/ScoreFile.h"
#include "qtplatform/BuiltinPictureLoader.h"

namespace {

using namespace pentara;

// The 5000 events: quarter notes with and without sharps, on both glyph sets,
// and rests, as a long melody would mix them.
QByteArray LargestScore() {
  ScoreEventStore store;
  const int keys[] = {8, 2, 25, 30, 13, 0, 20, 36};
  for (int i = 0; !store.IsFull(); ++i) {
    const int k = keys[i % 8];
    if (!bench::Append(store, k == 0 ? RestFields(2) : NoteFields(k, 2))) break;
  }
  return WriteScoreText(store);
}

// The largest score in a file, and an editor started as the program starts it.
struct OpenBench {
  OpenBench()
      : editor(
            platform, [] { return MidiOpenResult(std::unique_ptr<MidiOutput>(std::make_unique<SilentMidiOutput>())); },
            QStringLiteral(PENTARA_DATA_DIR), dir.path(), LoadBuiltinPictures()) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(LargestScore());
    f.close();
    started = editor.StartEditor();
  }
  // Opens the score; false after telling the benchmark why it could not.
  bool Open(benchmark::State& state) {
    const Status opened = editor.OpenScoreFile(path);
    if (!opened) state.SkipWithError(qPrintable(opened.reason()));
    return opened.ok();
  }

  QTemporaryDir dir;
  const QString path = dir.filePath("largest.tvm");
  HeadlessPlatform platform;
  Editor editor;
  bool started = false;
};

void BM_OpenScoreFile5000(benchmark::State& state) {
  OpenBench b;
  if (!b.started) return state.SkipWithError("start-up failed");
  for (auto _ : state) {
    if (!b.Open(state)) return;
    benchmark::DoNotOptimize(b.editor.Store().EventCount());
  }
}
BENCHMARK(BM_OpenScoreFile5000)->Unit(benchmark::kMillisecond);

// The same, up to the first page as the window shows it after opening: only that
// page's pictures are made, the other pages keep their drawing for later.
void BM_OpenScoreFile5000AndShowPage1(benchmark::State& state) {
  OpenBench b;
  if (!b.started) return state.SkipWithError("start-up failed");
  for (auto _ : state) {
    if (!b.Open(state)) return;
    benchmark::DoNotOptimize(b.editor.Page().VisibleRows(0, StaffPage::kFrameHeight).constBits());
  }
  state.counters["pages"] = b.editor.Page().PageCount();
  state.counters["made"] = b.editor.Page().MadePageCount();
}
BENCHMARK(BM_OpenScoreFile5000AndShowPage1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
