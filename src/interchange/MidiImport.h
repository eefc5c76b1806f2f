#pragma once
// Reads a Standard MIDI File into Pentara's events: the track and channel with
// the most notes, reduced to one voice of the five values on the keyboard's
// keys (see MelodyReduction.h). The file is parsed with libsmf after its chunk
// structure has been checked (see MidiFileCheck.h).
#include <QByteArray>
#include <QString>
#include <vector>

#include "model/ScoreFile.h"

namespace pentara {

struct MidiImportResult {
  bool ok = false;
  QString reason;                   // when not ok: why the file gives no score
  std::vector<ScoreFields> events;  // at most ScoreEventStore::kCapacity
  int shortenedNotes = 0;           // notes cut to a value with rests after them
  int movedNotes = 0;               // notes moved by octaves into F3..E6
  int track = 0;                    // 1-based track the notes came from
  int channel = 0;                  // 0-based channel the notes came from
};

MidiImportResult ImportMidi(const QByteArray& fileBytes);
// Reads the file first; a file that cannot be read gives its reason too.
MidiImportResult ImportMidiFile(const QString& path);

}  // namespace pentara
