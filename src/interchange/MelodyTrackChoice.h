// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which notes of a MIDI file are its melody. Every track and channel pair with
// notes, channel 10 (percussion) left out, is a candidate; the one proposed is
// the most nearly one voice, then the highest, then the longest.
#include <QString>
#include <cstdint>
#include <vector>

#include "interchange/MelodyReduction.h"

namespace pentara {

constexpr int kPercussionChannel = 9;  // channel 10, counted from 0

struct MelodyCandidate {
  int track = 0;    // 1-based
  int channel = 0;  // 0-based
  QString trackName;
  int program = -1;  // first program change on the channel, -1 when none
  int noteCount = 0;
  int overlappingNotes = 0;  // notes struck while another sounds on (chords, a second voice)
  double meanPitch = 0;      // MIDI note number
  int lowestNote = 0;
  int highestNote = 0;
};

// The figures of a candidate's notes. A note that begins while an earlier one
// sounds on by a sixteenth or more (at `ticksPerQuarter`) overlaps it; a shorter
// overlap is legato playing of one voice.
MelodyCandidate DescribeCandidate(int track, int channel, const std::vector<TimedNote>& notes, int ticksPerQuarter);

// Index of the candidate proposed as the melody, -1 when there is none.
// Candidates with few notes (under a quarter of the largest) are taken only when
// there is nothing else. Of the others, those whose share of overlapping notes is
// within a quarter of the lowest are nearly one voice; among them the highest mean
// pitch wins, then the most notes, then the first.
int ProposeMelody(const std::vector<MelodyCandidate>& candidates);

// General MIDI name of a program 0..127 ("Flute"); empty outside that range.
QString GeneralMidiProgramName(int program);

}  // namespace pentara
