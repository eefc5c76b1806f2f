// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the largest score: fresh page layers, then 5000 events drawn one after
// the other as the score file reader draws them (notes through StampNote, rests
// through InsertRest), without the overflow test, past the last staff.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "BenchScores.h"
#include "model/EntryState.h"
#include "model/MusicTables.h"
#include "model/ScoreEventStore.h"
#include "render/GlyphBuffers.h"
#include "render/NoteStamping.h"
#include "render/RestsAndDeletion.h"
#include "render/StaffPage.h"

namespace {

using namespace pentara;

QImage Load(const QString& path) {
  const QImage image(path);
  if (image.isNull()) {
    std::fprintf(stderr, "cannot load %s\n", qPrintable(path));
    std::exit(1);
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

QString DataPath(const char* name) { return QString(PENTARA_DATA_DIR "/") + name; }
QString BuiltinPath(const char* name) { return QString(PENTARA_DATA_DIR "/../builtin/") + name; }

struct Score {
  ScoreEventStore store;
  Score() {
    // Every key in turn, all durations, a rest after every sixth note.
    for (int i = 0; store.EventCount() < ScoreEventStore::kCapacity; ++i) {
      const int d = i % kDurationCount;
      const bool rest = i % 7 == 6;
      if (!bench::Append(store, rest ? RestFields(d) : NoteFields(1 + (i * 5) % kKeyCount, d))) break;
    }
  }
};

// Stamps every event of the largest score on fresh pages; with everyPage the
// pictures of every page are made afterwards (as scrolling through the whole
// score or playing it makes them), otherwise only those of the first page, which
// the window shows after opening.
void StampLargestScore(benchmark::State& st, bool everyPage) {
  const QImage staffFile = Load(DataPath(StaffPictureFile));
  StaffPage page(Load(BuiltinPath("Staff.png")));
  std::array<QImage, 10> noteGlyphs;
  for (int i = 0; i < 10; ++i) noteGlyphs[static_cast<size_t>(i)] = Load(DataPath(NoteGlyphFiles[i]));
  std::array<QImage, 5> restGlyphs;
  for (int i = 0; i < 5; ++i) restGlyphs[static_cast<size_t>(i)] = Load(DataPath(RestGlyphFiles[i]));
  GlyphBuffers glyphs;
  glyphs.SharpGlyph = Load(BuiltinPath("Sharp.png"));
  Score score;
  int pixelNotices = 0;
  page.onPixelsChanged = [&] { ++pixelNotices; };

  for (auto _ : st) {
    page.PreparePageLayers(staffFile);
    page.state = PageState{};
    EntryState entry;
    entry.Loading = -1;
    for (int n = 1; n <= score.store.EventCount(); ++n) {
      const ScoreEvent& e = score.store[n];
      if (e.IsRest()) {
        glyphs.RestGlyph = restGlyphs[static_cast<size_t>(e.EventGlyph)];
        entry.CurrentRestOffset = e.EventOffset;
        InsertRest(score.store, page, entry, glyphs);
      } else {
        glyphs.NoteGlyph = noteGlyphs[static_cast<size_t>(e.EventGlyph)];
        entry.CurrentNoteOffset = e.EventOffset;
        entry.CurrentSharp = e.EventSharp;
        entry.CurrentSharpOffset = e.EventSharpOffset;
        StampNote(page, score.store[n], glyphs, entry);
      }
    }
    const int last = everyPage ? page.PageCount() : 1;
    for (int p = 1; p <= last; ++p) benchmark::DoNotOptimize(page.VisiblePage(p).constBits());
  }
  st.counters["events"] = score.store.EventCount();
  st.counters["pages"] = page.PageCount();
}
void BM_OpenLargestScore(benchmark::State& st) { StampLargestScore(st, false); }
void BM_DrawEveryPageOfLargestScore(benchmark::State& st) { StampLargestScore(st, true); }
BENCHMARK(BM_OpenLargestScore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawEveryPageOfLargestScore)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // picture format plugins
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
