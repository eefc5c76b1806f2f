// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "model/KeyEstimate.h"
#include "model/ScoreFile.h"

namespace pentara {
namespace {

// Checks key estimation at two levels: from twelve pitch-class weights, and from a melody's
// events. Weights builds the first input by adding 1 for each listed pitch class, so repeating a
// class stresses it: {0, 0, 7} gives 2 at index 0 and 1 at index 7. The melody test passes score
// events instead, where fewer than eight notes yield no estimate.
std::array<double, 12> Weights(const std::vector<int>& pitchClasses) {
  std::array<double, 12> w{};
  for (const int pc : pitchClasses) w[static_cast<size_t>(pc % 12)] += 1;
  return w;
}

TEST(KeyEstimate, FindsTheKeysOfScalesAndTunes) {
  struct Case {
    const char* what;
    std::vector<int> pitchClasses;
    // Negative counts flats. F major and D minor are both -1, so only the minor flag tells them
    // apart.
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
  // All-zero weights still give a result, with fifths 0.
  EXPECT_EQ(EstimateKey({}).fifths, 0);
}

TEST(KeyEstimate, AMelodyOfFewerThanEightNotesKeepsC) {
  // The E flat major scale, Eb4 to Eb5.
  const std::vector<int> scale = {11, 13, 15, 16, 18, 20, 22, 23};
  std::vector<ScoreFields> events;
  for (const int key : scale) events.push_back(NoteFields(key, 2));
  const std::optional<KeyEstimate> eight = EstimateMelodyKey(events);
  // Stops the test here if there is no estimate, since the next line dereferences it.
  ASSERT_TRUE(eight);
  EXPECT_EQ(eight->fifths, -3);

  std::vector<ScoreFields> withRests;  // rests are no notes and weigh nothing
  for (const ScoreFields& f : events) {
    withRests.push_back(f);
    // Each rest is a whole, four times the quarter notes around it, so counting rests would show.
    withRests.push_back(RestFields(4));
  }
  ASSERT_TRUE(EstimateMelodyKey(withRests));
  EXPECT_EQ(EstimateMelodyKey(withRests)->fifths, -3);

  EXPECT_FALSE(EstimateMelodyKey({events.begin(), events.end() - 1}));  // seven notes
  std::vector<ScoreFields> tied = events;                               // the first two a tied Eb: seven notes
  // Key 13 becomes 11 so that the tie joins equal pitches.
  tied[1] = NoteFields(11, 2);
  tied[0].extras.tieToNext = true;
  EXPECT_FALSE(EstimateMelodyKey(tied));
  EXPECT_FALSE(EstimateMelodyKey({}));
}

}  // namespace
}  // namespace pentara
