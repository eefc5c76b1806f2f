// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The melody a MusicXML file holds, as the file writes it, before anything is
// reduced to what a score shows: exact values, ties, tuplet ratios, spelled
// pitches, the first key and metre, the header. MusicXmlReader.h fills it;
// MusicXmlImport.h maps it onto a score.
#include <QString>
#include <cstdint>
#include <vector>

#include "model/EventExtras.h"

namespace pentara {

// A length or a time as an exact fraction of a whole note, always reduced, with
// a positive denominator.
struct WholeFraction {
  int64_t num = 0;
  int64_t den = 1;

  static WholeFraction Of(int64_t num, int64_t den);
  // False when the result would not fit (then the value is left as it was).
  bool Add(const WholeFraction& other);
  bool operator==(const WholeFraction& o) const { return num == o.num && den == o.den; }
  bool operator<(const WholeFraction& o) const;
  double ToDouble() const { return static_cast<double>(num) / static_cast<double>(den); }
};

// Marks of the file the score has none for, by kind, counted for the import's notice.
struct LeftOutMarks {
  int articulations = 0;  // other than staccato, accent and tenuto: strong accent, staccatissimo, breath mark...
  int ornaments = 0;      // trills, turns, mordents, tremolos...
  int dynamics = 0;       // other than pp..ff: sfz, fp, fff...
  int others = 0;         // fingerings and other technical marks, arpeggios, glissandos, slides...
  int slurs = 0;          // slurs within a slur

  void Add(const LeftOutMarks& o) {
    articulations += o.articulations;
    ornaments += o.ornaments;
    dynamics += o.dynamics;
    others += o.others;
    slurs += o.slurs;
  }
};

struct MelodyNote {
  bool rest = false;
  // Pitch as spelled: step 'C'..'B', alteration in semitones (may be fractional
  // for microtones), octave in scientific numbering (C4 is middle C).
  char step = 'C';
  double alter = 0;
  int octave = 4;
  WholeFraction onset;     // from the start of the first measure
  WholeFraction duration;  // as sounded (after any tuplet ratio)
  // As notated.
  QString type;  // "quarter", "eighth", ...; empty when the file gives none
  int dots = 0;
  int tupletActual = 1;  // <time-modification>: actual-notes in the time of normal-notes
  int tupletNormal = 1;
  bool tieStart = false;  // tied to the next note
  bool tieStop = false;   // tied from the previous note
  bool grace = false;     // a grace note before the next note: no duration, takes no time
  int measure = 0;        // 0-based measure index
  // The first lyric syllable under the note: its text, where it stands in its
  // word ("single", "begin", "middle", "end"), an extender line after it.
  QString lyric;
  QString syllabic;
  bool lyricExtend = false;
  QString chord;         // the chord symbol over the note, as the editor writes it ("F#m7")
  EventExtras marks;     // slurs, articulations, the dynamic and the hairpin at the note; nothing else
  LeftOutMarks leftOut;  // the note's other marks

  int MidiNote() const;  // rounded to the nearest semitone
};

struct MusicXmlMelody {
  std::vector<MelodyNote> notes;             // the first voice of the first part, by onset
  WholeFraction end;                         // end of the last measure
  std::vector<WholeFraction> measureStarts;  // of every measure, in order

  QString title;
  QString composer;
  QString partName;
  int keyFifths = 0;  // the first key
  bool hasKey = false;
  int timeBeats = 0;  // the first metre; 0 when the file gives none
  int timeBeatType = 0;
  WholeFraction pickup;          // length of a first measure shorter than the metre, 0 when none
  double quartersPerMinute = 0;  // the first tempo, 0 when none
  int program = -1;              // General MIDI 0..127 of the part's instrument, -1 when none

  // What the first voice of the first part leaves out.
  int chordNotes = 0;       // notes under a chord's top note
  int graceNotes = 0;       // grace notes of the voice
  int otherVoiceNotes = 0;  // notes of other voices and staves of the part
  int otherParts = 0;
  int lyrics = 0;      // syllables on the voice's notes beyond the first of each
  int harmonies = 0;   // chord symbols the editor cannot write, or over no note
  LeftOutMarks marks;  // marks on the voice's notes and dynamics of the part the score has none for
};

}  // namespace pentara
