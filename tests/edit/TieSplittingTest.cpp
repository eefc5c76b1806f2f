// SPDX-License-Identifier: GPL-3.0-or-later
// A value entered across a bar line becomes tied pieces that fill the bar and go
// on in the next ones.
#include <gtest/gtest.h>

#include <string>

#include "edit/TieSplitting.h"

namespace pentara {
namespace {

// Checks how a value that may cross a bar line is cut into tied pieces, in two ways. A table of
// named cases pins the exact pieces and their order, and a sweep over lengths and positions checks
// only that the pieces add up to the value. Lengths are fractions of a whole note, and a piece
// with duration d lasts 2^d sixteenths, half as much again when dotted.
constexpr TiedPiece kSixteenth{0, 0}, kEighth{1, 0}, kQuarter{2, 0}, kHalf{3, 0}, kWhole{4, 0};
constexpr TiedPiece kDottedEighth{1, 1}, kDottedQuarter{2, 1}, kDottedHalf{3, 1};

struct SplitCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // room is what is left of the current bar, bar the length of those after it; both are zero
  // without a metre.
  Fraction length, room, bar;
  std::vector<TiedPiece> pieces;
};

class TieSplitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TieSplitting, PiecesFillTheBarAndGoOn) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(SplitIntoTiedPieces(c.length, c.room, c.bar), c.pieces);
}

// In wholeFromTheLastSixteenth, 1/16 fills the bar and the remaining 15/16 becomes 3/4 + 3/16,
// longest first.
INSTANTIATE_TEST_SUITE_P(
    Cases, TieSplitting,
    ::testing::Values(
        SplitCase{"fitsTheBar", Fraction(1, 4), Fraction(1, 4), Fraction(1), {kQuarter}},
        SplitCase{"dottedFits", Fraction(3, 8), Fraction(1, 2), Fraction(1), {kDottedQuarter}},
        SplitCase{"noMetre", Fraction(1), Fraction(0), Fraction(0), {kWhole}},
        SplitCase{"halfOnTheFourthBeat", Fraction(1, 2), Fraction(1, 4), Fraction(1), {kQuarter, kQuarter}},
        SplitCase{"wholeOnTheSecondBeat", Fraction(1), Fraction(3, 4), Fraction(1), {kDottedHalf, kQuarter}},
        SplitCase{"dottedQuarterOnTheLastEighth", Fraction(3, 8), Fraction(1, 8), Fraction(1), {kEighth, kQuarter}},
        SplitCase{"dottedHalfInThreeFour", Fraction(3, 4), Fraction(1, 4), Fraction(3, 4), {kQuarter, kHalf}},
        SplitCase{"wholeOverTwoBarsOfTwoFour", Fraction(1), Fraction(1, 2), Fraction(1, 2), {kHalf, kHalf}},
        SplitCase{
            "wholeOverThreeBarsOfTwoFour", Fraction(1), Fraction(1, 4), Fraction(1, 2), {kQuarter, kHalf, kQuarter}},
        SplitCase{"quarterInSixEight", Fraction(1, 4), Fraction(1, 8), Fraction(3, 4), {kEighth, kEighth}},
        SplitCase{"wholeFromTheLastSixteenth",
                  Fraction(1),
                  Fraction(1, 16),
                  Fraction(1),
                  {kSixteenth, kDottedHalf, kDottedEighth}},
        // A triplet eighth cannot be written out in plain values: it stays one piece.
        SplitCase{"tripletStaysWhole", Fraction(1, 12), Fraction(1, 16), Fraction(1), {}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(TieSplitting, ThePiecesAddUpToTheValue) {
  for (int d = 0; d <= 4; ++d) {
    for (int dots = 0; dots <= 1; ++dots) {
      // For example, d = 2 with a dot gives 4/16 * 3/2 = 3/8.
      const Fraction length = Fraction(int64_t{1} << d, 16) * (dots ? Fraction(3, 2) : Fraction(1));
      for (int room = 1; room <= 16; ++room) {
        Fraction sum;
        for (const TiedPiece& p : SplitIntoTiedPieces(length, Fraction(room, 16), Fraction(1))) {
          sum += Fraction(int64_t{1} << p.duration, 16) * (p.dots ? Fraction(3, 2) : Fraction(1));
        }
        EXPECT_EQ(sum, length) << d << " " << dots << " " << room;
      }
    }
  }
}

}  // namespace
}  // namespace pentara
