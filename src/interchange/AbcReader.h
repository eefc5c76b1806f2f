// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads one tune of an ABC file into Pentara's events and score properties.
//
// Kept as they are: the header fields X T C M L Q K (modes and explicit
// accidentals included), notes with their octave marks, accidentals by the bar
// rule of ABC, lengths, broken rhythm (in the ratio %%MIDI ratio sets), rests,
// ties, triplets, bar lines with repeats and first and second endings, slurs,
// grace notes, staccato, accent, tenuto, fermata, dynamics and hairpins, chord
// symbols, the first verse of w: lyrics, and %%MIDI program.
// Reduced, and counted in AbcImportNotice: chords (the top note is kept),
// lengths no value holds (tied pieces, or rounded), pitches outside F3..E6
// (moved by octaves), mid-tune changes of key, metre or tempo (the first is
// kept), key signatures no key has, double sharps and flats (respelled),
// quarter tones, signs the score has no mark for, voices after the first, and
// bar lines where the score's own bars do not put one.
// Refused, with the line and the column: no X: tune, no K: field, bad lengths,
// unterminated chords, grace groups, texts and inline fields, characters that
// are not ABC, and more events than a score holds.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "interchange/AbcTuneList.h"
#include "model/Result.h"
#include "model/ScoreFields.h"
#include "model/ScoreProperties.h"

namespace pentara {

// What the score could not hold as the file has it, by kind.
struct AbcImportNotice {
  int chords = 0;               // chords [CEG]: the top note was kept
  int splitLengths = 0;         // notes and rests written as several tied values
  int roundedLengths = 0;       // lengths no values add up to, rounded
  int movedNotes = 0;           // notes moved by octaves into F3..E6
  int keyChanges = 0;           // K: after the first (the pitches follow it, the signature does not)
  int metreChanges = 0;         // M: after the first
  int tempoChanges = 0;         // Q: after the first
  int keySignatures = 0;        // key signatures that no key of -7..7 fifths has
  int respelledNotes = 0;       // double sharps and flats, written with the nearest letter
  int quarterTones = 0;         // quarter-tone accidentals, played as the nearest semitone
  int unsupportedMarks = 0;     // decorations and annotations the score has no mark for
  int otherVoices = 0;          // voices after the first, left out
  int otherVerses = 0;          // lyric lines after the first verse, left out
  int movedBarLines = 0;        // bar lines the metre and pickup put elsewhere
  int unheldMetre = 0;          // a metre the score does not hold (kept as none)
  int endingsBeyondSecond = 0;  // endings 3 and more, read as second endings

  int Total() const;
  bool operator==(const AbcImportNotice&) const = default;
};

// One line per kind that occurred (Italian texts, translated), for the window's
// message; empty when everything was held.
QString AbcImportNoticeText(const AbcImportNotice& notice);
// The same (English texts, translated), one line each, for the command line's
// standard error.
QStringList AbcImportSummaryLines(const AbcImportNotice& notice);

struct ImportedAbc {
  std::vector<ScoreFields> events;  // at most ScoreEventStore::kCapacity
  ScoreProperties properties;
  AbcImportNotice notice;
  int tuneNumber = 0;  // the tune's X: number
};

// Why an ABC file gives no score (Result::code()); apart from the codes of
// ScoreFileFailure and MidiImportFailure.
enum AbcImportFailure : int {
  kAbcRefused = 22,  // no tune, a bad tune, or no such tune; the reason names line and column
};

// Tune `tuneIndex` (0-based, in the order of ListAbcTunes) of the file. The
// reason of a refusal is Italian: "riga 12, colonna 7: durata non valida".
Result<ImportedAbc> ImportAbc(const QByteArray& fileBytes, int tuneIndex = 0);

}  // namespace pentara
