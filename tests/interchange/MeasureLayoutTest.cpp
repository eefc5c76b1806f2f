// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ScoreBuilder.h"
#include "interchange/MeasureLayout.h"

namespace pentara {
namespace {

// Shorthand for the table: sixteenths of the written value, dotted, ties.
struct Piece {
  int sixteenths;
  bool dotted;
  bool tieStop;
  bool tieStart;
};

std::vector<Piece> Simplify(const std::vector<NotePiece>& pieces) {
  std::vector<Piece> out;
  for (const NotePiece& p : pieces) out.push_back({p.Sixteenths(), p.dotted, p.tieStop, p.tieStart});
  return out;
}

bool operator==(const Piece& a, const Piece& b) {
  return a.sixteenths == b.sixteenths && a.dotted == b.dotted && a.tieStop == b.tieStop && a.tieStart == b.tieStart;
}

void PrintTo(const Piece& p, std::ostream* os) {
  *os << p.sixteenths << (p.dotted ? "." : "") << (p.tieStop ? " stop" : "") << (p.tieStart ? " start" : "");
}

constexpr bool D = true;  // dotted
constexpr bool S = true;  // tie stop
constexpr bool T = true;  // tie start

struct SplitCase {
  int duration;
  int position;
  std::vector<Piece> note;  // the pieces of a note; a rest has the same without ties
};

TEST(MeasureLayout, SplitAtBarlineTable) {
  const SplitCase cases[] = {
      // Values that fit their bar stay whole, also when they end on the barline.
      {4, 0, {{16, false, false, false}}},
      {2, 12, {{4, false, false, false}}},
      {0, 15, {{1, false, false, false}}},
      {2, 3, {{4, false, false, false}}},
      // Crossing the barline.
      {1, 15, {{1, false, false, T}, {1, false, S, false}}},
      {2, 14, {{2, false, false, T}, {2, false, S, false}}},
      {2, 13, {{3, D, false, T}, {1, false, S, false}}},
      {3, 10, {{6, D, false, T}, {2, false, S, false}}},
      {3, 9, {{1, false, false, T}, {6, D, S, T}, {1, false, S, false}}},
      {4, 8, {{8, false, false, T}, {8, false, S, false}}},
      {4, 4, {{12, D, false, T}, {4, false, S, false}}},
      // Before the barline the smaller values come first, after it the larger.
      {4, 1, {{3, D, false, T}, {12, D, S, T}, {1, false, S, false}}},
      {4, 15, {{1, false, false, T}, {12, D, S, T}, {3, D, S, false}}},
      {4, 5, {{3, D, false, T}, {8, false, S, T}, {4, false, S, T}, {1, false, S, false}}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "duration " << c.duration << " at " << c.position);
    EXPECT_EQ(Simplify(SplitAtBarline(c.duration, c.position, true)), c.note);
    std::vector<Piece> rest = c.note;
    for (Piece& p : rest) p.tieStop = p.tieStart = false;
    EXPECT_EQ(Simplify(SplitAtBarline(c.duration, c.position, false)), rest);
    int total = 0;
    for (const Piece& p : c.note) total += p.sixteenths;
    EXPECT_EQ(total, 1 << c.duration);
  }
}

TEST(MeasureLayout, EveryLengthOfABarInAtMostTwoValues) {
  for (int n = 1; n <= kSixteenthsPerMeasure; ++n) {
    const std::vector<NotePiece> pieces = FewestPieces(n);
    int total = 0;
    for (const NotePiece& p : pieces) total += p.Sixteenths();
    EXPECT_EQ(total, n);
    EXPECT_LE(pieces.size(), 2u) << n;
  }
  EXPECT_TRUE(FewestPieces(0).empty());
}

TEST(MeasureLayout, MeasuresAreFullAndTheLastIsFilledWithRests) {
  ScoreEventStore store;
  // half, half | quarter crossing nothing, then an eighth rest; the last bar
  // needs 10 sixteenths of rest: an eighth, then a half (smaller first).
  test_scores::Fill(store, {{13, 3}, {14, 3}, {20, 2}, {0, 1}});
  const std::vector<Measure> measures = LayOutMeasures(store);
  ASSERT_EQ(measures.size(), 2u);
  for (const Measure& m : measures) {
    int total = 0;
    for (const MeasureItem& item : m) total += item.piece.Sixteenths();
    EXPECT_EQ(total, kSixteenthsPerMeasure);
  }
  ASSERT_EQ(measures[1].size(), 4u);
  EXPECT_EQ(measures[1][0].key, 20);
  EXPECT_EQ(measures[1][1].key, 0);
  EXPECT_EQ(measures[1][2].key, 0);
  EXPECT_EQ(measures[1][2].piece.Sixteenths(), 2);
  EXPECT_EQ(measures[1][3].piece.Sixteenths(), 8);
}

TEST(MeasureLayout, EmptyScoreIsOneMeasureOfRestAndBadEventsAreLeftOut) {
  ScoreEventStore store;
  const std::vector<Measure> empty = LayOutMeasures(store);
  ASSERT_EQ(empty.size(), 1u);
  ASSERT_EQ(empty[0].size(), 1u);
  EXPECT_EQ(empty[0][0].key, 0);
  EXPECT_EQ(empty[0][0].piece.duration, 4);

  testing::AppendAll(store, {{40, 2, 0, 0, 0, 0},  // no such key
                             {5, 7, 0, 0, 0, 0},   // no such duration
                             {5, 4, 0, 18, 15, 4}});
  const std::vector<Measure> one = LayOutMeasures(store);
  ASSERT_EQ(one.size(), 1u);
  ASSERT_EQ(one[0].size(), 1u);
  EXPECT_EQ(one[0][0].key, 5);
}

TEST(MeasureLayout, ANoteEndingOnTheBarlineStartsNoEmptyMeasure) {
  ScoreEventStore store;
  test_scores::Fill(store, {{1, 4}, {2, 4}});
  EXPECT_EQ(LayOutMeasures(store).size(), 2u);
}

}  // namespace
}  // namespace pentara
