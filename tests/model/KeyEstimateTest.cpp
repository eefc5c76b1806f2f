// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "model/KeyEstimate.h"

namespace pentara {
namespace {

std::array<double, 12> Weights(const std::vector<int>& pitchClasses) {
  std::array<double, 12> w{};
  for (const int pc : pitchClasses) w[static_cast<size_t>(pc % 12)] += 1;
  return w;
}

TEST(KeyEstimate, FindsTheKeysOfScalesAndTunes) {
  struct Case {
    const char* what;
    std::vector<int> pitchClasses;
    int fifths;
    bool minor;
  };
  const Case cases[] = {
      {"C major scale, tonic stressed", {0, 2, 4, 5, 7, 9, 11, 0, 0, 7, 4}, 0, false},
      {"F major: Frère Jacques", {5, 7, 9, 5, 5, 7, 9, 5, 9, 10, 0, 9, 10, 0, 0, 2, 0, 10, 9, 5, 5, 0, 5}, -1, false},
      {"D minor, with C sharp", {2, 4, 5, 7, 9, 10, 1, 2, 2, 9, 5, 2, 1, 2}, -1, true},
      {"E flat major", {3, 5, 7, 8, 10, 0, 2, 3, 3, 10, 7, 3}, -3, false},
      {"D major", {2, 4, 6, 7, 9, 11, 1, 2, 2, 9, 6, 2}, 2, false},
  };
  for (const Case& c : cases) {
    const KeyEstimate k = EstimateKey(Weights(c.pitchClasses));
    EXPECT_EQ(k.fifths, c.fifths) << c.what;
    EXPECT_EQ(k.minor, c.minor) << c.what;
  }
  EXPECT_EQ(EstimateKey({}).fifths, 0);
}

}  // namespace
}  // namespace pentara
