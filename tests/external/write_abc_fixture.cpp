// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the ABC checks with outside readers need, for each ABC file given:
// NAME.abc (the first tune imported and exported again as ABC), NAME.mid (the
// imported score's MIDI export) and NAME.events (the imported events, one line
// each: MIDI note or 0 for a rest, length in quarters as a fraction, then the
// flags tie, grace, repeat-start, repeat-end and the ending 0..2), and NAME.notice.
// Usage: write_abc_fixture OUT_DIR FILE.abc...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <string>

#include "interchange/AbcReader.h"
#include "interchange/AbcWriter.h"
#include "interchange/MidiFileExport.h"
#include "model/NoteValue.h"
#include "model/ScoreEventStore.h"

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(f.errorString()));
    return false;
  }
  return true;
}

QByteArray EventLines(const std::vector<pentara::ScoreFields>& events) {
  std::string out;
  for (const pentara::ScoreFields& f : events) {
    const pentara::Fraction quarters = pentara::EventLength(f[1], f.extras) * pentara::Fraction(4);
    const pentara::EventExtras& x = f.extras;
    out += std::to_string(f[0] ? f[0] + 52 : 0) + " " + std::to_string(quarters.num()) + "/" +
           std::to_string(quarters.den()) + " " + std::to_string(x.tieToNext) + " " + std::to_string(x.grace) + " " +
           std::to_string(x.repeatStart) + " " + std::to_string(x.repeatEnd) + " " + std::to_string(x.ending) + "\n";
  }
  return QByteArray::fromStdString(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT_DIR FILE.abc...\n", argv[0]);
    return 2;
  }
  const QString outDir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(outDir);
  for (int a = 2; a < argc; ++a) {
    const QString path = QString::fromLocal8Bit(argv[a]);
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "cannot open %s\n", argv[a]);
      return 1;
    }
    const pentara::Result<pentara::ImportedAbc> imported = pentara::ImportAbc(in.readAll(), 0);
    if (!imported) {
      std::fprintf(stderr, "%s: %s\n", argv[a], qPrintable(imported.reason()));
      return 1;
    }
    pentara::ScoreEventStore store;
    for (const pentara::ScoreFields& f : imported.value().events) {
      if (!store.AppendFields(f)) return 1;
    }
    store.Properties = imported.value().properties;
    const QString stem = outDir + QLatin1Char('/') + QFileInfo(path).completeBaseName();
    if (!WriteFile(stem + QStringLiteral(".abc"), pentara::WriteAbc(store)) ||
        !WriteFile(stem + QStringLiteral(".mid"), pentara::BuildMidiFile(store)) ||
        !WriteFile(stem + QStringLiteral(".events"), EventLines(imported.value().events)) ||
        !WriteFile(stem + QStringLiteral(".notice"), pentara::AbcImportNoticeText(imported.value().notice).toUtf8()))
      return 1;
  }
  return 0;
}
