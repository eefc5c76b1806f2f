// SPDX-License-Identifier: GPL-3.0-or-later
// One edit at the start of a long score, with every page redrawn from the event
// list, and the undo of it: for a score of one full page (444 plain notes, twelve
// bands of 37) and for the largest score, 5000 events on 12 pages.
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

// A rest first (its value changes without sounding), then quarter notes without
// sharps, on both glyph sets, up to `count` events.
QByteArray Score(int count) {
  ScoreEventStore store;
  const ScoreFields rest = RestFields(2);
  if (!bench::Append(store, rest)) return {};
  const int keys[] = {8, 25, 13, 36, 20};
  for (int i = 0; store.EventCount() < count; ++i) {
    if (!bench::Append(store, NoteFields(keys[i % 5], 2))) break;
  }
  return WriteScoreText(store);
}

struct Bench {
  explicit Bench(int count)
      : editor(
            platform, [] { return MidiOpenResult(std::unique_ptr<MidiOutput>(std::make_unique<SilentMidiOutput>())); },
            QStringLiteral(PENTARA_DATA_DIR), dir.path(), LoadBuiltinPictures()) {
    const QString path = dir.filePath("score.tvm");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(Score(count));
    f.close();
    ok = editor.StartEditor() && editor.OpenScoreFile(path);
    const ScoreEvent& first = editor.Store()[1];
    editor.Edits().ClickPage(first.EventX + 4, first.EventLineTop + first.EventNoteOffset + 8);
    ok = ok && editor.Edits().Selection().Index() == 1;
  }
  QTemporaryDir dir;
  HeadlessPlatform platform;
  Editor editor;
  bool ok = false;
};

// The page as the window shows it after a change: page 1's top, whose pictures
// the redraw made anew.
void ShowFirstPage(Editor& editor) {
  benchmark::DoNotOptimize(editor.Page().VisibleRows(0, StaffPage::kFrameHeight).constBits());
}

// The rest selector changes the selected first event: the command, the redraw of
// every page from the event list, the selection mark and the page shown.
void BM_EditAtStart(benchmark::State& state) {
  Bench b(static_cast<int>(state.range(0)));
  if (!b.ok) return state.SkipWithError("set-up failed");
  int value = 0;
  for (auto _ : state) {
    b.editor.SelectRest(value);
    value = (value + 1) % 4;
    ShowFirstPage(b.editor);
  }
  state.counters["pages"] = b.editor.Page().PageCount();
}
BENCHMARK(BM_EditAtStart)->Arg(444)->Arg(ScoreEventStore::kCapacity)->Unit(benchmark::kMillisecond);

void BM_UndoAtStart(benchmark::State& state) {
  Bench b(static_cast<int>(state.range(0)));
  if (!b.ok) return state.SkipWithError("set-up failed");
  int value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    b.editor.SelectRest(value);  // the undo puts back the quarter rest: 0 and 1 always change it
    value = 1 - value;
    state.ResumeTiming();
    b.editor.Edits().Undo();
    ShowFirstPage(b.editor);
  }
}
BENCHMARK(BM_UndoAtStart)->Arg(444)->Arg(ScoreEventStore::kCapacity)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
