// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What holds for the whole score rather than for one event: metre and pickup,
// key signature, title, composer, tempo and instrument. A default
// ScoreProperties is a score as its events alone describe it (no metre, C major,
// no title, 320 ms per quarter, the piano), and the score file then writes no
// line for it.
#include <cstdint>
#include <string>

#include "model/Fraction.h"

namespace pentara {

// A time signature; beats == 0 is no metre at all (no bar lines).
struct Metre {
  int beats = 0;     // 2, 3, 4, 6, 9 or 12
  int beatUnit = 4;  // 2, 4 or 8

  bool IsNone() const { return beats == 0; }
  // The length of a full bar in whole notes; zero without a metre.
  Fraction BarLength() const { return IsNone() ? Fraction(0) : Fraction(beats, beatUnit); }
  bool operator==(const Metre&) const = default;
};

// The metres the editor offers, in the order of its menu (none first).
inline constexpr Metre kOfferedMetres[] = {{0, 4}, {2, 4}, {3, 4}, {4, 4}, {2, 2}, {3, 8}, {6, 8}, {9, 8}, {12, 8}};

// Tempo of a score that states none: 320 ms per quarter.
inline constexpr double kDefaultQuarterBpm = 187.5;

struct ScoreProperties {
  Metre metre;
  Fraction pickup;                    // length of an upbeat bar before the first full bar; zero for none
  int keyFifths = 0;                  // -7 (seven flats) .. +7 (seven sharps)
  std::string title;                  // UTF-8
  std::string composer;               // UTF-8
  double tempo = kDefaultQuarterBpm;  // quarter notes per minute, 30..300
  int program = 0;                    // General MIDI program 0..127 (0 = piano)
  int velocity = 0;                   // 1..127, or 0 for the editor's own default

  bool operator==(const ScoreProperties&) const = default;
  bool IsDefault() const { return *this == ScoreProperties{}; }
  // Milliseconds of one quarter note at this tempo.
  double MsPerQuarter() const { return 60000.0 / tempo; }
};

// The properties of a new score: 4/4, everything else as a file that states nothing.
inline ScoreProperties NewScoreProperties() {
  ScoreProperties p;
  p.metre = {4, 4};
  return p;
}

}  // namespace pentara
