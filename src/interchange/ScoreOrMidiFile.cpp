// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/ScoreOrMidiFile.h"

#include "interchange/MidiImport.h"
#include "interchange/MusicXmlImport.h"
#include "interchange/MusicXmlReader.h"

namespace pentara {

bool HasMidiFileExtension(const QString& path) {
  const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  return fileName.endsWith(QLatin1String(".mid"), Qt::CaseInsensitive) ||
         fileName.endsWith(QLatin1String(".midi"), Qt::CaseInsensitive);
}

bool IsMidiFailure(int code) { return code == kMidiCannotOpen || code == kMidiCannotRead || code == kMidiRefused; }

bool IsImportFailure(int code) { return IsMidiFailure(code) || code == kMusicXmlRefused; }

Result<OpenedScore> ReadScoreOrMidiFile(const QString& path, const MidiImportChoice& choice) {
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
    Result<ImportedMelody> imported = ImportMidi(bytes.value(), choice);
    if (!imported) return imported.failure();
    ImportedMelody& m = imported.value();
    opened.fromMidi = true;
    opened.read.events = std::move(m.events);
    opened.shortenedNotes = m.shortenedNotes;
    opened.movedNotes = m.movedNotes;
    opened.report = m.report;
    opened.properties.instrument = m.report.trackName;
    opened.properties.timeNumerator = m.timeNumerator;
    opened.properties.timeDenominator = m.timeDenominator;
    opened.properties.keyFifths = m.keyFifths;
    opened.properties.hasKey = m.hasKey;
    if (m.microsecondsPerQuarter > 0) opened.properties.quartersPerMinute = 6e7 / m.microsecondsPerQuarter;
    opened.midiCandidates = std::move(m.candidates);
    opened.midiChosen = m.chosen;
    return opened;
  }
  // A score file never begins with "<" or as a zip archive.
  if (HasMusicXmlFileExtension(path) || LooksLikeMusicXml(bytes.value())) {
    Result<ImportedScore> imported = ImportMusicXml(bytes.value());
    if (!imported) return Fail(imported.reason(), kMusicXmlRefused);
    ImportedScore& s = imported.value();
    opened.fromMidi = true;
    opened.read.events = std::move(s.events);
    opened.shortenedNotes = s.report.shortenedNotes;
    opened.movedNotes = s.report.movedNotes;
    opened.report = s.report;
    opened.properties = s.properties;
    return opened;
  }
  Result<ScoreReadResult> read = ParseScoreFile(bytes.value());
  if (!read) return read.failure();
  opened.read = read.take();
  return opened;
}

}  // namespace pentara
