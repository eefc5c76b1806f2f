// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the MusicXML and LilyPond files of a score, and its MIDI file when
// asked, for the outside-reader checks.
// Usage: write_interchange_fixture SCORE.tvm OUT.musicxml OUT.ly [OUT.mid]
// The work title is the score's own, or else its file name; missing folders are made. A score that cannot be read to
// its end is refused, as the command-line exports do.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <string_view>

#include "interchange/LilyPondWriter.h"
#include "interchange/MidiFileExport.h"
#include "interchange/MusicXmlWriter.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(f.errorString()));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s SCORE.tvm OUT.musicxml OUT.ly [OUT.mid]\n", argv[0]);
    return 2;
  }
  const QString scorePath = QString::fromLocal8Bit(argv[1]);
  QFile score(scorePath);
  if (!score.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot open %s: %s\n", argv[1], qPrintable(score.errorString()));
    return 1;
  }
  const QByteArray text = score.readAll();
  const pentara::ScoreReadResult read = pentara::ReadScoreText(std::string_view(text.constData(), text.size()));
  if (read.EndedEarly()) {
    std::fprintf(stderr, "%s can be read only up to line %d\n", argv[1], read.stopLine);
    return 1;
  }
  pentara::ScoreEventStore store;
  for (const pentara::ScoreFields& f : read.events) {
    if (!store.AppendFields(f)) return 1;
  }
  store.Properties = read.properties;
  const QString title = QFileInfo(scorePath).fileName();
  if (!WriteFile(QString::fromLocal8Bit(argv[2]), pentara::WriteMusicXml(store, title))) return 1;
  if (!WriteFile(QString::fromLocal8Bit(argv[3]), pentara::WriteLilyPond(store, title))) return 1;
  if (argc == 5 && !WriteFile(QString::fromLocal8Bit(argv[4]), pentara::BuildMidiFile(store))) return 1;
  return 0;
}
