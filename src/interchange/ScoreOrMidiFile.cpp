// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/ScoreOrMidiFile.h"

#include <algorithm>

#include "interchange/MidiImport.h"
#include "interchange/MusicXmlImport.h"
#include "interchange/MusicXmlReader.h"

namespace pentara {

namespace {

// The metre (one the editor offers), key, tempo and program of a MIDI file.
ScoreProperties MidiScoreProperties(const ImportedMelody& m) {
  ScoreProperties p;
  for (const Metre& metre : kOfferedMetres)
    if (metre.beats == m.timeNumerator && metre.beatUnit == m.timeDenominator) p.metre = metre;
  p.keyFifths = m.keyFifths;  // stated or estimated; 0 when neither
  if (m.microsecondsPerQuarter > 0) p.tempo = std::clamp(6e7 / m.microsecondsPerQuarter, 30.0, 300.0);
  if (m.report.program >= 0) p.program = m.report.program;
  if (!p.metre.IsNone()) p.pickup = m.pickup;
  p.title = m.title.trimmed().toStdString();
  return p;
}

}  // namespace

bool HasMidiFileExtension(const QString& path) {
  const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  return fileName.endsWith(QLatin1String(".mid"), Qt::CaseInsensitive) ||
         fileName.endsWith(QLatin1String(".midi"), Qt::CaseInsensitive);
}

bool IsMidiFailure(int code) { return code == kMidiCannotOpen || code == kMidiCannotRead || code == kMidiRefused; }

bool IsImportFailure(int code) { return IsMidiFailure(code) || code == kMusicXmlRefused || IsAbcFailure(code); }

bool IsAbcFailure(int code) { return code == kAbcRefused || code == kAbcNoSuchTune || code == kAbcTuneNotChosen; }

Result<OpenedScore> ReadScoreOrMidiFile(const QString& path, const MidiImportChoice& choice,
                                        const AbcTuneChoice& abcChoice) {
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
    opened.read.properties = MidiScoreProperties(m);
    // A stated time signature the editor does not offer (5/4, 7/8) leaves the
    // score without a metre, and the notice says so, as for MusicXML.
    if (m.timeNumerator > 0 && opened.read.properties.metre.IsNone())
      opened.report.unshownMetre = QStringLiteral("%1/%2").arg(m.timeNumerator).arg(m.timeDenominator);
    opened.midiCandidates = std::move(m.candidates);
    opened.midiChosen = m.chosen;
    return opened;
  }
  // A score file has no field lines.
  if (HasAbcFileExtension(path) || (!HasMusicXmlFileExtension(path) && LooksLikeAbc(bytes.value()))) {
    Result<ImportedAbc> imported = ImportChosenAbcTune(bytes.value(), abcChoice);
    if (!imported) return imported.failure();
    ImportedAbc& a = imported.value();
    opened.fromMidi = true;
    opened.fromAbc = true;
    opened.read.events = std::move(a.events);
    opened.read.properties = std::move(a.properties);
    opened.abcNotice = a.notice;
    opened.abcTuneNumber = a.tuneNumber;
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
    opened.read.properties = s.properties;
    return opened;
  }
  Result<ScoreReadResult> read = ParseScoreFile(bytes.value());
  if (!read) return read.failure();
  opened.read = read.take();
  return opened;
}

}  // namespace pentara
