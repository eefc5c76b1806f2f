// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the notes of one MIDI track and channel into Pentara's events: one
// voice on the keys F3..E6, each note and rest as the values that hold its
// length (dotted, triplet members, tied pieces).
#include <cstdint>
#include <vector>

#include "model/Fraction.h"
#include "model/Result.h"
#include "model/ScoreFile.h"

namespace pentara {

// A note as the file has it, in ticks from the start of its track.
struct TimedNote {
  int64_t start = 0;
  int64_t end = 0;  // after start; a note that is never ended lasts to the track's end
  int midiNote = 60;
};

struct ReducedMelody {
  std::vector<ScoreFields> events;  // at most ScoreEventStore::kCapacity
  int shortenedNotes = 0;           // none: every length on the grid is held, tied where need be
  int movedNotes = 0;               // notes moved by octaves into F3..E6
  int droppedChordNotes = 0;        // notes under a higher one for all their length
  int mergedGraceNotes = 0;         // notes too short for the grid, at the onset of another
  int movedOnsets = 0;              // notes of the melody that began off the grid of their beat
};

// The rules:
// - a note lasting a little into the next onset (legato: less than a sixteenth
//   and less than half the note) ends at that onset;
// - each quarter of the file has a grid, sixteenths or triplet eighths,
//   whichever its onsets and ends lie nearer to (onsets count double; a tie
//   goes to sixteenths); onsets and ends are rounded to the nearest point of the
//   grid of their quarter (halves up). A note that rounds to no length is a
//   grace note and left out when another note begins at the same point, and
//   keeps one step of its grid otherwise;
// - where notes overlap, the highest sounding note is taken (of two of the
//   same pitch, the later onset); what is left of a lower note after a higher
//   one ends is a note of its own;
// - a note is the one value of its length, or tied pieces of the fewest
//   values, split at the bar lines (every `barLength` after `pickup`, when
//   `barLength` is not zero) and, where triplets are involved, at the quarters;
//   every gap, the one before the first note and the one up to `endTick`
//   included, becomes the fewest rests the same way;
// - notes outside F3..E6 are moved by octaves into that range.
// More events than a score holds give a failure and no events.
Result<ReducedMelody> ReduceToMelody(std::vector<TimedNote> notes, int ticksPerQuarter, int64_t endTick,
                                     Fraction barLength = {}, Fraction pickup = {});

// Key 1..36 for a MIDI note, moved by octaves into F3..E6 when outside.
int KeyForMidiNote(int midiNote, bool* moved);

}  // namespace pentara
