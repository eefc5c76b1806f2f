// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The beat a metronome mark counts: the dotted quarter in 6/8, 9/8 and 12/8,
// where three eighths make one beat, the quarter otherwise. The score's tempo
// is always kept in quarters per minute; the mark shows the same speed in its
// own beat (quarter = 120 in 6/8 is dotted quarter = 80). A tempo stated in
// quarters that has no round figure in dotted quarters (quarter = 142 in 6/8,
// as ABC's Q:1/4=142 gives it) keeps the quarter, as it was written.
#include <cmath>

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
  const auto whole = [](double bpm) { return std::abs(bpm - std::round(bpm)) < 0.005; };
  const double dotted = properties.tempo / 1.5;
  if (IsCompoundMetre(properties.metre) && (whole(dotted) || !whole(properties.tempo))) return {true, dotted};
  return {false, properties.tempo};
}

}  // namespace pentara
