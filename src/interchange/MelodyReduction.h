// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the notes of one MIDI track and channel into Pentara's events: one
// voice, five note values, no ties or dots, keys F3..E6.
#include <cstdint>
#include <vector>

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
  int shortenedNotes = 0;           // notes whose length needed more than one value
  int movedNotes = 0;               // notes moved by octaves into F3..E6
  int droppedChordNotes = 0;        // notes under a higher one for all their length
  int mergedGraceNotes = 0;         // notes too short for the grid, at the onset of another
  int movedOnsets = 0;              // notes of the melody that began off the sixteenth grid
};

// The rules:
// - a note lasting a little into the next onset (legato: less than a sixteenth
//   and less than half the note) ends at that onset;
// - onsets and ends are rounded to the nearest sixteenth at `ticksPerQuarter`
//   (halves up); a note shorter than half a sixteenth is a grace note and left
//   out when another note begins at the same sixteenth, and keeps one
//   sixteenth otherwise;
// - where notes overlap, the highest sounding note is taken (of two of the
//   same pitch, the later onset); what is left of a lower note after a higher
//   one ends is a note of its own;
// - a note becomes the largest of the five values that fits its length and the
//   remainder becomes rests; every gap, the one before the first note and the
//   one up to `endTick` included, becomes the fewest rests, largest first;
// - notes outside F3..E6 are moved by octaves into that range.
// More events than a score holds give a failure and no events.
Result<ReducedMelody> ReduceToMelody(std::vector<TimedNote> notes, int ticksPerQuarter, int64_t endTick);

// Key 1..36 for a MIDI note, moved by octaves into F3..E6 when outside.
int KeyForMidiNote(int midiNote, bool* moved);

}  // namespace pentara
