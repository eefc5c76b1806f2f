// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an import of a MIDI or MusicXML file took and what it changed, so that
// the notice after it names the source and counts everything left out.
#include <QString>
#include <QStringList>

namespace pentara {

struct ImportReport {
  enum class Format { Midi, MusicXml };
  Format format = Format::Midi;

  // Where the melody came from. MIDI: the track (1-based), its name, the channel
  // (0-based) and its first program (-1 when none); the candidates it was
  // chosen from. MusicXML: the part's name.
  int track = 0;
  QString trackName;
  int channel = -1;
  int program = -1;
  int candidates = 0;
  QString partName;

  // What changed, note by note.
  int shortenedNotes = 0;     // cut to the longest value that fits, rests after
  int movedNotes = 0;         // moved by octaves into F3..E6
  int droppedChordNotes = 0;  // chords reduced to their top note
  int graceNotes = 0;         // MIDI: merged into the next note; MusicXML: before no note, left out
  int movedOnsets = 0;        // MIDI: onsets moved onto the grid of sixteenths or triplets
  int approximatedNotes = 0;  // MusicXML: lengths no values show (tuplets other than triplets, double dots), rounded
  int droppedVoiceNotes = 0;  // MusicXML: notes of other voices and staves of the part
  int droppedParts = 0;       // MusicXML: other parts
  int droppedLyrics = 0;      // MusicXML: syllables of other verses (the first verse is kept)
  int droppedHarmonies = 0;   // MusicXML: chord symbols the editor cannot write, or over no note
  // MusicXML: marks the score has none for, by kind.
  int droppedArticulations = 0;  // strong accent, staccatissimo, breath mark...
  int droppedOrnaments = 0;      // trills, turns, mordents, tremolos...
  int droppedDynamics = 0;       // other than pp..ff: sfz, fp, fff...
  int droppedSlurs = 0;          // slurs within a slur
  int droppedMarks = 0;          // fingerings and other technical marks, arpeggios, glissandos, slides...
  QString unshownMetre;          // a metre the editor does not offer ("5/8"): the score has none

  // MIDI: the rests before an upbeat were left out, a pickup bar instead.
  bool pickupFromRests = false;
  // MIDI: the file states no key; the score's is the one estimated from the
  // pitches (fifths -7..7, and whether the melody sounds minor).
  bool keyEstimated = false;
  int estimatedKeyFifths = 0;
  bool estimatedKeyMinor = false;

  // How the file was read.
  int skippedStatusBytes = 0;  // MIDI: stray status bytes skipped
  bool truncated = false;      // MIDI: cut off; the events before the cut were read
};

// The notice of the window (Italian texts, translated), beginning with a line that names the file
// (`fileName` as shown to the user) and the source; one line per change.
QString ImportNotice(const ImportReport& report, const QString& fileName);

// The same more briefly (English texts, translated), one line each, for the
// command line's standard error.
QStringList ImportSummaryLines(const ImportReport& report);

}  // namespace pentara
