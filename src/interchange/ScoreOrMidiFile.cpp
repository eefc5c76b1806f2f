// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/ScoreOrMidiFile.h"

#include "interchange/MidiImport.h"

namespace pentara {

bool HasMidiFileExtension(const QString& path) {
  const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  return fileName.endsWith(QLatin1String(".mid"), Qt::CaseInsensitive) ||
         fileName.endsWith(QLatin1String(".midi"), Qt::CaseInsensitive);
}

bool IsMidiFailure(int code) { return code == kMidiCannotOpen || code == kMidiCannotRead || code == kMidiRefused; }

Result<OpenedScore> ReadScoreOrMidiFile(const QString& path) {
  const bool namedMidi = HasMidiFileExtension(path);
  const Result<QByteArray> bytes = ReadInputFile(path);
  if (!bytes) {
    // A MIDI file that cannot be opened or read is said to be one; a folder, a
    // FIFO or an over-large file is refused alike whatever its name.
    if (namedMidi && bytes.code() == kScoreCannotOpen) return Fail(bytes.reason(), kMidiCannotOpen);
    if (namedMidi && bytes.code() == kScoreCannotRead) return Fail(bytes.reason(), kMidiCannotRead);
    return bytes.failure();
  }
  OpenedScore opened;
  // A file without a MIDI extension is a MIDI file when it begins as one.
  if (namedMidi || bytes.value().startsWith(QByteArrayLiteral("MThd"))) {
    Result<ImportedMelody> imported = ImportMidi(bytes.value());
    if (!imported) return imported.failure();
    opened.fromMidi = true;
    opened.read.events = std::move(imported.value().events);
    opened.shortenedNotes = imported.value().shortenedNotes;
    opened.movedNotes = imported.value().movedNotes;
    return opened;
  }
  Result<ScoreReadResult> read = ParseScoreFile(bytes.value());
  if (!read) return read.failure();
  opened.read = read.take();
  return opened;
}

}  // namespace pentara
