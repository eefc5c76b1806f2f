// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a Standard MIDI File into Pentara's events: the track and channel with
// the most notes, reduced to one voice of the five values on the keyboard's
// keys (see MelodyReduction.h). The file is parsed with libsmf after its chunk
// structure has been checked (see MidiFileCheck.h).
#include <QByteArray>
#include <QString>
#include <vector>

#include "model/Result.h"
#include "model/ScoreFile.h"

namespace pentara {

struct ImportedMelody {
  std::vector<ScoreFields> events;  // at most ScoreEventStore::kCapacity
  int shortenedNotes = 0;           // notes cut to a value with rests after them
  int movedNotes = 0;               // notes moved by octaves into F3..E6
  int track = 0;                    // 1-based track the notes came from
  int channel = 0;                  // 0-based channel the notes came from
};

// Why a MIDI file gives no score (Result::code()). The values differ from those
// of ScoreFileFailure, so that a reader of both kinds of file can tell them apart.
enum MidiImportFailure : int {
  kMidiCannotOpen = 11,  // the system's reason
  kMidiCannotRead = 12,  // the system's reason
  kMidiRefused = 13,     // not a MIDI file, a damaged one, or one without a melody
};

// The reason of a refused file is Italian, for the caller's message.
Result<ImportedMelody> ImportMidi(const QByteArray& fileBytes);
// Reads the file first; a file that cannot be read gives the system's reason.
Result<ImportedMelody> ImportMidiFile(const QString& path);

}  // namespace pentara
