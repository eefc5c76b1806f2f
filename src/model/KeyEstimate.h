// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key a melody is most likely in, for files that state none: the
// Krumhansl-Schmuckler method, which correlates how long each pitch class
// sounds with the major and minor key profiles of every tonic.
#include <array>

namespace pentara {

struct KeyEstimate {
  int fifths = 0;  // the key signature: -7..7 (minor keys by their relative major's)
  int tonic = 0;   // pitch class 0..11
  bool minor = false;
  double correlation = 0;  // of the best profile, -1..1
};

// `weights[pc]` is how long pitch class pc sounds (any unit). A melody with no
// notes is in C major.
KeyEstimate EstimateKey(const std::array<double, 12>& weights);

}  // namespace pentara
