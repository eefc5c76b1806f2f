#include "interchange/ScoreOrMidiFile.h"

#include <QFile>

#include "interchange/MidiImport.h"

namespace pentara {

namespace {

// A file without a MIDI extension is a MIDI file when it begins as one.
Result<bool> BeginsLikeAMidiFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Fail(file.errorString(), kScoreCannotOpen);
  return file.peek(4) == QByteArrayLiteral("MThd");
}

}  // namespace

bool HasMidiFileExtension(const QString& path) {
  const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  return fileName.endsWith(QLatin1String(".mid"), Qt::CaseInsensitive) ||
         fileName.endsWith(QLatin1String(".midi"), Qt::CaseInsensitive);
}

bool IsMidiFailure(int code) { return code == kMidiCannotOpen || code == kMidiCannotRead || code == kMidiRefused; }

Result<OpenedScore> ReadScoreOrMidiFile(const QString& path) {
  bool midi = HasMidiFileExtension(path);
  if (!midi) {
    const Result<bool> begins = BeginsLikeAMidiFile(path);
    if (!begins) return begins.failure();
    midi = begins.value();
  }
  OpenedScore opened;
  if (midi) {
    Result<ImportedMelody> imported = ImportMidiFile(path);
    if (!imported) return imported.failure();
    opened.fromMidi = true;
    opened.read.events = std::move(imported.value().events);
    opened.shortenedNotes = imported.value().shortenedNotes;
    opened.movedNotes = imported.value().movedNotes;
    return opened;
  }
  Result<ScoreReadResult> read = ReadScoreFile(path);
  if (!read) return read.failure();
  opened.read = read.take();
  return opened;
}

}  // namespace pentara
