// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one reader of the files the editor and the commands open: a score file,
// or a MIDI or MusicXML file imported into a score (see MidiImport.h and
// MusicXmlImport.h).
#include <QString>
#include <vector>

#include "interchange/AbcFileImport.h"
#include "interchange/ImportReport.h"
#include "interchange/MidiImport.h"
#include "model/Result.h"
#include "model/ScoreFile.h"

namespace pentara {

struct OpenedScore {
  // The events and score properties; those of an imported file as if read
  // whole from a score file (metre, key, tempo, title, composer, instrument).
  ScoreReadResult read;
  // True for every imported file, MIDI or MusicXML (report.format says which):
  // it is no score file, so the score is shown unnamed and modified.
  bool fromMidi = false;
  int shortenedNotes = 0;  // of an imported file: notes cut to a value with rests after them
  int movedNotes = 0;      // of an imported file: notes moved by octaves into F3..E6
  // Of an imported file: what was taken and what changed (ImportNotice).
  ImportReport report;
  // Of a MIDI file: the tracks and channels the melody could be taken from, and
  // the index of the one taken (for a choice among them).
  std::vector<MelodyCandidate> midiCandidates;
  int midiChosen = 0;
  // Of an ABC file: what the score could not hold as the file has it, and the
  // X: number of the tune taken.
  bool fromAbc = false;
  AbcImportNotice abcNotice;
  int abcTuneNumber = 0;
};

// A name ending in ".mid" or ".midi", in any case.
bool HasMidiFileExtension(const QString& path);

// Why a MusicXML file gives no score (Result::code()), apart from the failures
// of reading the file (ScoreFileFailure).
enum MusicXmlImportFailure : int {
  kMusicXmlRefused = 21,  // not MusicXML, damaged, or without a melody
};

// A MIDI file, known by its extension or by its "MThd" header, is imported with
// `choice`; a MusicXML file, known by its extension (.musicxml, .xml, .mxl) or by
// beginning as XML or a zip archive, is imported; any other file is read as a
// score file. A failure carries the reader's code: a ScoreFileFailure, a
// MidiImportFailure for a MIDI file (IsMidiFailure), kMusicXmlRefused.
// An ABC file, known by its extension (.abc) or by its first field being X:, is
// imported with `abcChoice` (a failure of AbcTuneFailure or kAbcRefused).
Result<OpenedScore> ReadScoreOrMidiFile(const QString& path, const MidiImportChoice& choice = {},
                                        const AbcTuneChoice& abcChoice = {});

bool IsMidiFailure(int code);
// A MIDI, MusicXML or ABC file that could not be imported.
bool IsImportFailure(int code);
bool IsAbcFailure(int code);

}  // namespace pentara
