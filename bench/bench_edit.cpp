// SPDX-License-Identifier: GPL-3.0-or-later
// One edit at the start of a long score, with the page redrawn from the event
// list, and the undo of it. Until the page has more pages, the longest score it
// takes is 444 plain notes (twelve bands of 37); the 5000-event figures run the
// same command on the largest score a file can hold, whose events past the page
// are recorded without being drawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "edit/EventList.h"
#include "edit/ScoreEditCommand.h"
#include "model/MusicTables.h"
#include "model/ScoreFile.h"
#include "render/ScoreRedraw.h"
#include "ui/BuiltinPictureLoader.h"
#include "ui/Editor.h"
#include "ui/HeadlessPlatform.h"

namespace {

using namespace pentara;

// A rest first (its value changes without sounding), then quarter notes without
// sharps, on both glyph sets, up to `count` events.
QByteArray Score(int count) {
  ScoreEventStore store;
  const ScoreFields rest = RestFields(2);
  store.AppendEvent(rest[0], rest[1], rest[2], rest[3], rest[4], rest[5]);
  const int keys[] = {8, 25, 13, 36, 20};
  for (int i = 0; store.EventCount() < count; ++i) {
    const ScoreFields f = NoteFields(keys[i % 5], 2);
    store.AppendEvent(f[0], f[1], f[2], f[3], f[4], f[5]);
  }
  return WriteScoreText(store);
}

struct Bench {
  explicit Bench(int count)
      : editor(platform,
               [] { return MidiOpenResult(std::unique_ptr<MidiOutput>(std::make_unique<SilentMidiOutput>())); },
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

// The rest selector changes the selected first event: the command, the redraw of
// the whole page and the selection mark.
void BM_EditAtStartOfFullPage(benchmark::State& state) {
  Bench b(444);
  if (!b.ok) return state.SkipWithError("set-up failed");
  int value = 0;
  for (auto _ : state) {
    b.editor.SelectRest(value);
    value = (value + 1) % 4;
    benchmark::DoNotOptimize(b.editor.Page().state.CursorX);
  }
}
BENCHMARK(BM_EditAtStartOfFullPage)->Unit(benchmark::kMillisecond);

void BM_UndoAtStartOfFullPage(benchmark::State& state) {
  Bench b(444);
  if (!b.ok) return state.SkipWithError("set-up failed");
  int value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    b.editor.SelectRest(value);  // the undo puts back the quarter rest: 0 and 1 always change it
    value = 1 - value;
    state.ResumeTiming();
    b.editor.Edits().Undo();
    benchmark::DoNotOptimize(b.editor.Page().state.CursorX);
  }
}
BENCHMARK(BM_UndoAtStartOfFullPage)->Unit(benchmark::kMillisecond);

// The same command for 5000 events, on a stack of its own whose listener redraws
// the page as the editor's does (the editor's page check refuses a score this long).
struct Bench5000 : Bench {
  Bench5000()
      : Bench(ScoreEventStore::kCapacity),
        staff(QDir(QStringLiteral(PENTARA_DATA_DIR)).filePath(QString::fromLatin1(StaffPictureFile))),
        cache([](const char* file, QImage* into) {
          *into = QImage(QDir(QStringLiteral(PENTARA_DATA_DIR)).filePath(QString::fromLatin1(file)));
          return !into->isNull();
        }),
        context(editor.Store(), selection) {
    context.onEventsChanged = [this](int first) {
      RedrawScore(editor.Page(), editor.Store(), editor.Entry(), editor.Glyphs(), staff, cache, first);
    };
    ok = ok && !staff.isNull() && editor.Store().EventCount() == ScoreEventStore::kCapacity;
  }
  void Edit() {
    stack.push(ChangeEventCommand(context, 1, RestFields(value), QStringLiteral("cambio valore")));
    value = (value + 1) % 4;
  }
  QImage staff;
  GlyphCache cache;
  EventSelection selection;
  EditContext context;
  QUndoStack stack;
  int value = 0;
};

void BM_EditAtStartOf5000(benchmark::State& state) {
  Bench5000 b;
  if (!b.ok) return state.SkipWithError("set-up failed");
  for (auto _ : state) {
    b.Edit();
    benchmark::DoNotOptimize(b.editor.Store().EventCount());
  }
}
BENCHMARK(BM_EditAtStartOf5000)->Unit(benchmark::kMillisecond);

void BM_UndoAtStartOf5000(benchmark::State& state) {
  Bench5000 b;
  if (!b.ok) return state.SkipWithError("set-up failed");
  for (auto _ : state) {
    state.PauseTiming();
    b.Edit();
    state.ResumeTiming();
    b.stack.undo();
    benchmark::DoNotOptimize(b.editor.Store().EventCount());
  }
}
BENCHMARK(BM_UndoAtStartOf5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
