// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the largest score: fresh page layers, then 5000 events drawn one after
// the other as the score file reader draws them (the marks of the score around
// each event worked out once, then every event through StampEvent), without the
// overflow test, past the last staff. The score is in 4/4 and D major, with
// dotted values, ties and triplets, so that bar lines, accidentals, ledger
// lines, dots, ties and brackets are all drawn.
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
#include "render/EventContext.h"
#include "render/EventStamping.h"
#include "render/GlyphBuffers.h"
#include "render/StaffPage.h"
#include "render/StaffRule.h"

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
      ScoreFields f = rest ? RestFields(d) : NoteFields(1 + (i * 5) % kKeyCount, d);
      if (!rest) {
        if (i % 11 == 3) f.extras.dots = 1;
        if (i % 13 == 5) f.extras.tieToNext = true;
        if (i % 17 < 3 && d == 1) f.extras.tuplet = 3;
      }
      if (!bench::Append(store, f)) break;
    }
    store.Properties.metre = {4, 4};
    store.Properties.keyFifths = 2;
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
  glyphs.FlatGlyph = Load(BuiltinPath("Flat.png"));
  glyphs.NaturalGlyph = Load(BuiltinPath("Natural.png"));
  glyphs.TimeDigits = Load(BuiltinPath("TimeDigits.png"));
  Score score;
  int pixelNotices = 0;
  page.onPixelsChanged = [&] { ++pixelNotices; };

  for (auto _ : st) {
    page.PreparePageLayers(staffFile);
    page.state = PageState{};
    EntryState entry;
    entry.Loading = -1;
    // As opening does: the header is made again only when it changes.
    if (!(page.Header() == HeaderOf(score.store.Properties))) page.SetHeader(HeaderOf(score.store.Properties), glyphs);
    const std::vector<EventContext> contexts = EventContexts(EventSequence(score.store), score.store.Properties);
    for (int n = 1; n <= score.store.EventCount(); ++n) {
      const ScoreEvent& e = score.store[n];
      if (e.IsRest()) {
        glyphs.RestGlyph = restGlyphs[static_cast<size_t>(e.EventGlyph)];
        entry.CurrentRestOffset = e.EventOffset;
      } else {
        glyphs.NoteGlyph = noteGlyphs[static_cast<size_t>(PlaceNote(e.EventKey, e.EventDuration, e.Extras).glyph)];
      }
      StampEvent(page, score.store, n, glyphs, entry, contexts[static_cast<size_t>(n - 1)]);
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
