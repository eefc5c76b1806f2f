// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key a melody is most likely in, for files that state none: the
// Krumhansl-Schmuckler method, which correlates how long each pitch class
// sounds with the major and minor key profiles of every tonic.
#include <array>
#include <optional>
#include <vector>

#include "model/ScoreFields.h"

namespace pentara {

struct KeyEstimate {
  int fifths = 0;  // the key signature: -7..7 (minor keys by their relative major's)
  int tonic = 0;   // pitch class 0..11
  bool minor = false;
  double correlation = 0;  // of the best profile, -1..1
  // How far the best profile leads the best one of another key signature
  // (the relative major or minor shares it), 0..2.
  double lead = 0;
};

// `weights[pc]` is how long pitch class pc sounds (any unit). A melody with no
// notes is in C major.
KeyEstimate EstimateKey(const std::array<double, 12>& weights);

// The key of a melody's notes, each weighted by its length (tied notes as one
// note). None when there is too little to go by or no key stands out (see the
// definition), so that the melody stays in C as a file without a key did.
std::optional<KeyEstimate> EstimateMelodyKey(const std::vector<ScoreFields>& events);

}  // namespace pentara
