// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving notes by an interval: the sound by its semitones, the spelling by its
// letters (a major second up turns F# into G#, B flat into C), and notes that
// would leave the keyboard (F3..E6) back into it by octaves.
#include <vector>

#include "model/ScoreFields.h"

namespace pentara {

struct Interval {
  int steps = 0;      // letters: 1 for a second, 4 for a fifth, 7 for an octave
  int semitones = 0;  // 2 for a major second, 7 for a fifth
  bool operator==(const Interval&) const = default;
};

// The intervals the transposition dialog offers, upwards, unison to octave.
struct NamedInterval {
  const char* name;  // Italian, as the dialog shows it
  Interval interval;
};
inline constexpr NamedInterval kOfferedIntervals[] = {
    {"Seconda minore", {1, 1}}, {"Seconda maggiore", {1, 2}}, {"Terza minore", {2, 3}},      {"Terza maggiore", {2, 4}},
    {"Quarta giusta", {3, 5}},  {"Quarta aumentata", {3, 6}}, {"Quinta giusta", {4, 7}},     {"Sesta minore", {5, 8}},
    {"Sesta maggiore", {5, 9}}, {"Settima minore", {6, 10}},  {"Settima maggiore", {6, 11}}, {"Ottava", {7, 12}},
};

struct TransposeOutcome {
  int movedByOctave = 0;  // notes moved back into F3..E6
};

// Transposes the notes of `events` in place (rests stay as they are) by
// `interval`, upwards or, with `down`, downwards. Each note keeps its value and
// extras; its six numbers are the ones entering the new key gives.
TransposeOutcome Transpose(std::vector<ScoreFields>& events, Interval interval, bool down);

}  // namespace pentara
