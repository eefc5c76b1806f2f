// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one reader of the files the editor and the commands open: a score file,
// or a MIDI file imported into a score (see MidiImport.h).
#include <QString>

#include "model/Result.h"
#include "model/ScoreFile.h"

namespace pentara {

struct OpenedScore {
  // The events; those of a MIDI file as if read whole from a score file.
  ScoreReadResult read;
  bool fromMidi = false;
  int shortenedNotes = 0;  // of a MIDI file: notes cut to a value with rests after them
  int movedNotes = 0;      // of a MIDI file: notes moved by octaves into F3..E6
};

// A name ending in ".mid" or ".midi", in any case.
bool HasMidiFileExtension(const QString& path);

// A MIDI file, known by its extension or by its "MThd" header, is imported;
// any other file is read as a score file. A failure carries the reader's code:
// a ScoreFileFailure, or a MidiImportFailure for a MIDI file (IsMidiFailure).
Result<OpenedScore> ReadScoreOrMidiFile(const QString& path);

bool IsMidiFailure(int code);

}  // namespace pentara
