// SPDX-License-Identifier: GPL-3.0-or-later
// ABC import of a large tune collection (the abcmidi examples' melodies and a
// tune with every element, over and over, 3000 tunes), and ABC export of a full
// score of 5000 events with every mark the score holds. The export lays the
// score out in staves as the page does, lyric widths by the page font, so the
// benchmark runs in a GUI application as the window's export does.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <string>

#include "interchange/AbcReader.h"
#include "interchange/AbcTuneList.h"
#include "interchange/AbcWriter.h"
#include "model/MusicTables.h"
#include "model/ScoreFile.h"

namespace {

using namespace pentara;

constexpr const char* kElementsTune = PENTARA_DATA_DIR "/../../tests/external/abc_elements.abc";

// The tunes of the examples where they are installed, else the tune of every element alone.
QByteArray Collection(int tunes) {
  std::vector<QByteArray> sources;
  for (const char* name : {"araber", "boys", "coleraine", "daramud", "dergasn", "baym_rebin"}) {
    QFile f(QStringLiteral("/usr/share/doc/abcmidi/examples/%1.abc").arg(QLatin1String(name)));
    if (f.open(QIODevice::ReadOnly)) sources.push_back(f.readAll());
  }
  QFile elements(QString::fromUtf8(kElementsTune));
  if (elements.open(QIODevice::ReadOnly)) sources.push_back(elements.readAll());
  QByteArray out;
  for (int i = 0; i < tunes && !sources.empty(); ++i) {
    QByteArray tune = sources[static_cast<size_t>(i) % sources.size()];
    out += "X:" + QByteArray::number(i + 1) + "\n";
    out += tune.mid(tune.indexOf('\n', tune.indexOf("X:")) + 1).trimmed();
    out += "\n\n";
  }
  return out;
}

void BM_ListAbcTunes3000(benchmark::State& state) {
  const QByteArray file = Collection(3000);
  for (auto _ : state) benchmark::DoNotOptimize(ListAbcTunes(file));
  state.counters["tunes"] = static_cast<double>(ListAbcTunes(file).size());
  state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_ListAbcTunes3000)->Unit(benchmark::kMillisecond);

// The last tune of the collection: the whole file is listed before it is read.
void BM_ImportLastAbcTuneOf3000(benchmark::State& state) {
  const QByteArray file = Collection(3000);
  const int last = static_cast<int>(ListAbcTunes(file).size()) - 1;
  for (auto _ : state) benchmark::DoNotOptimize(ImportAbc(file, last));
}
BENCHMARK(BM_ImportLastAbcTuneOf3000)->Unit(benchmark::kMillisecond);

// Every tune of a collection of 300, one after another, as a chooser's preview would.
void BM_ImportEveryAbcTuneOf300(benchmark::State& state) {
  const QByteArray file = Collection(300);
  const int count = static_cast<int>(ListAbcTunes(file).size());
  int64_t events = 0;
  for (auto _ : state) {
    events = 0;
    for (int i = 0; i < count; ++i) {
      const Result<ImportedAbc> r = ImportAbc(file, i);
      if (r) events += static_cast<int64_t>(r.value().events.size());
    }
    benchmark::DoNotOptimize(events);
  }
  state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_ImportEveryAbcTuneOf300)->Unit(benchmark::kMillisecond);

// 5000 events of every value, triplets, ties, spellings, marks and lyrics.
ScoreEventStore FullScore() {
  ScoreEventStore store;
  store.Properties = NewScoreProperties();
  store.Properties.metre = {3, 4};
  store.Properties.keyFifths = -2;
  store.Properties.title = "Cinquemila";
  for (int i = 0; !store.IsFull(); ++i) {
    const int d = i % kDurationCount;
    const bool rest = i % 7 == 5 || i % 11 == 0;
    ScoreFields f = rest ? RestFields(d) : NoteFields(1 + (i * 5) % kKeyCount, d);
    EventExtras& x = f.extras;
    x.dots = i % 13 == 2 ? 1 : 0;
    x.tuplet = (i / 3) % 17 == 4 ? 3 : 0;
    x.articulations = static_cast<uint8_t>(i % 19 == 0 ? kStaccato : 0);
    x.slurStart = i % 23 == 1;
    x.slurEnd = i % 23 == 3;
    x.repeatStart = i % 101 == 10;
    x.repeatEnd = i % 101 == 60;
    if (!rest && i % 9 == 0) x.lyric = "la";
    if (i % 29 == 0) x.chord = "Am7";
    if (!store.AppendFields(f)) break;
  }
  return store;
}

void BM_WriteAbc5000(benchmark::State& state) {
  const ScoreEventStore store = FullScore();
  for (auto _ : state) benchmark::DoNotOptimize(WriteAbc(store));
  state.counters["bytes"] = static_cast<double>(WriteAbc(store).size());
}
BENCHMARK(BM_WriteAbc5000)->Unit(benchmark::kMillisecond);

// The export of the full score read back.
void BM_ImportAbc5000(benchmark::State& state) {
  const QByteArray abc = WriteAbc(FullScore());
  for (auto _ : state) benchmark::DoNotOptimize(ImportAbc(abc, 0));
}
BENCHMARK(BM_ImportAbc5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
