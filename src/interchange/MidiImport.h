// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a Standard MIDI File into Pentara's events: the melody's track and
// channel (proposed as MelodyTrackChoice.h says, or chosen), reduced to one voice
// on the keyboard's keys, in the file's metre (see MelodyReduction.h). The file is parsed with libsmf after its chunk
// structure has been checked (see MidiFileCheck.h).
#include <QByteArray>
#include <QString>
#include <vector>

#include "interchange/ImportReport.h"
#include "interchange/MelodyTrackChoice.h"
#include "model/Fraction.h"
#include "model/Result.h"
#include "model/ScoreFile.h"

namespace pentara {

struct ImportedMelody {
  std::vector<ScoreFields> events;  // at most ScoreEventStore::kCapacity
  int shortenedNotes = 0;           // notes cut to a value with rests after them
  int movedNotes = 0;               // notes moved by octaves into F3..E6
  int track = 0;                    // 1-based track the notes came from
  int channel = 0;                  // 0-based channel the notes came from
  // Every track and channel with notes, channel 10 left out, in file order, and
  // the index of the one taken.
  std::vector<MelodyCandidate> candidates;
  int chosen = 0;
  ImportReport report;  // what was taken, what changed
  // The file's first time signature (0 when none) and tempo (0 when none).
  // The key: the file's first key signature (`hasKey`); without one, the key
  // estimated from the melody's pitches (`keyEstimated`) when one stands out,
  // else C (0). The notes are spelled by it.
  int timeNumerator = 0;
  int timeDenominator = 0;
  int keyFifths = 0;
  bool hasKey = false;
  bool keyEstimated = false;
  int microsecondsPerQuarter = 0;
  Fraction pickup;  // a pickup bar found (MidiPickup.h), 0 when none
  QString title;    // the sequence name, else the melody track's name
};

// Which melody to take: by default the proposed one; a track number (1-based)
// takes the best candidate of that track, and a channel as well that pair.
struct MidiImportChoice {
  int track = 0;     // 0: the proposed candidate
  int channel = -1;  // 0-based; -1: the best of the track
};

// Why a MIDI file gives no score (Result::code()). The values differ from those
// of ScoreFileFailure, so that a reader of both kinds of file can tell them apart.
enum MidiImportFailure : int {
  kMidiCannotOpen = 11,  // the system's reason
  kMidiCannotRead = 12,  // the system's reason
  kMidiRefused = 13,     // not a MIDI file, a damaged one, or one without a melody
};

// The reason of a refused file is Italian, for the caller's message.
// A choice that names no candidate is refused with the candidates listed.
Result<ImportedMelody> ImportMidi(const QByteArray& fileBytes, const MidiImportChoice& choice = {});
// Reads the file first; a file that cannot be read gives the system's reason.
Result<ImportedMelody> ImportMidiFile(const QString& path, const MidiImportChoice& choice = {});

}  // namespace pentara
