// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The beat a metronome mark counts: the dotted quarter in 6/8, 9/8 and 12/8,
// where three eighths make one beat, the quarter otherwise. The score's tempo
// is always kept in quarters per minute; the mark shows the same speed in its
// own beat (quarter = 120 in 6/8 is dotted quarter = 80).
#include "model/ScoreProperties.h"

namespace pentara {

struct TempoBeat {
  bool dotted = false;  // a dotted quarter, else a quarter
  double perMinute = kDefaultQuarterBpm;
};

inline bool IsCompoundMetre(const Metre& metre) {
  return metre.beatUnit == 8 && metre.beats % 3 == 0 && metre.beats > 3;
}

inline TempoBeat BeatOfTempo(const ScoreProperties& properties) {
  if (IsCompoundMetre(properties.metre)) return {true, properties.tempo / 1.5};
  return {false, properties.tempo};
}

}  // namespace pentara
