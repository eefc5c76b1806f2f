// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "NotatedScore.h"
#include "ScoreBuilder.h"
#include "interchange/MeasureLayout.h"

namespace pentara {
namespace {

using namespace test_scores;

// Shorthand for the tables: sixteenths of the written value, dotted, ties.
struct Piece {
  int sixteenths;
  bool dotted;
  bool tieStop;
  bool tieStart;
  bool operator==(const Piece&) const = default;
};

void PrintTo(const Piece& p, std::ostream* os) {
  *os << p.sixteenths << (p.dotted ? "." : "") << (p.tieStop ? " stop" : "") << (p.tieStart ? " start" : "");
}

constexpr bool D = true;  // dotted
constexpr bool S = true;  // tie stop
constexpr bool T = true;  // tie start

// The pieces of event `event` as the layout writes them, and the measures they fall in.
struct Written {
  std::vector<Piece> pieces;
  std::vector<int> measures;
};

Written PiecesOf(const std::vector<Measure>& measures, int event) {
  Written w;
  for (size_t m = 0; m < measures.size(); ++m) {
    for (const MeasureItem& item : measures[m]) {
      if (item.event != event) continue;
      const NotePiece& p = item.piece;
      w.pieces.push_back({p.Sixteenths(), p.dotted, p.tieStop, p.tieStart});
      w.measures.push_back(static_cast<int>(m));
    }
  }
  return w;
}

Fraction Total(const Measure& m) {
  Fraction total;
  for (const MeasureItem& item : m) total += item.piece.Length();
  return total;
}

struct SplitCase {
  int duration;
  int position;             // sixteenths into a bar of 4/4, reached by sixteenth rests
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
    for (const bool note : {true, false}) {
      std::vector<E> events(static_cast<size_t>(c.position), R(k16));
      events.push_back(note ? N("C5", c.duration) : R(c.duration));
      ScoreEventStore store;
      FillNotated(store, events, Props(4, 4));
      const std::vector<Measure> measures = LayOutMeasures(store);
      std::vector<Piece> expected = c.note;
      if (!note)
        for (Piece& p : expected) p.tieStop = p.tieStart = false;
      const Written w = PiecesOf(measures, c.position);
      EXPECT_EQ(w.pieces, expected);
      EXPECT_EQ(w.measures.back(), c.position + (1 << c.duration) > 16 ? 1 : 0);
      for (const Measure& m : measures) EXPECT_EQ(Total(m), Fraction(1));
    }
  }
}

TEST(MeasureLayout, EveryLengthOfABarInAtMostTwoValues) {
  for (int n = 1; n <= 16; ++n) {
    const std::vector<NotePiece> pieces = FewestPieces(Fraction(n, 16), false);
    Fraction total;
    for (const NotePiece& p : pieces) total += p.Length();
    EXPECT_EQ(total, Fraction(n, 16));
    EXPECT_LE(pieces.size(), 2u) << n;
  }
  EXPECT_TRUE(FewestPieces(Fraction(0), false).empty());
  // A length that plain values cannot write is written as triplet values, and the other way round.
  const std::vector<NotePiece> third = FewestPieces(Fraction(1, 12), false);
  ASSERT_EQ(third.size(), 1u);
  EXPECT_TRUE(third[0].triplet);
  EXPECT_EQ(third[0].duration, k8);
  const std::vector<NotePiece> eighth = FewestPieces(Fraction(1, 8), true);
  ASSERT_EQ(eighth.size(), 1u);
  EXPECT_TRUE(eighth[0].triplet);  // a dotted eighth of a triplet
  EXPECT_TRUE(eighth[0].dotted);
}

TEST(MeasureLayout, BarsFollowTheMetre) {
  struct Case {
    const char* name;
    ScoreProperties properties;
    std::vector<E> events;
    std::vector<Fraction> measureLengths;
    int event;
    Written expected;
  };
  const Case cases[] = {
      // Ode to Joy's fourth bar: dotted quarter, eighth, half; nothing to split.
      {"4/4",
       Props(4, 4),
       {N("E4", k4).Dot(), N("D4", k8), N("D4", k2)},
       {Fraction(1)},
       1,
       {{{2, false, false, false}}, {0}}},
      // A half in 3/4 after a half: a quarter tied over the barline to a quarter.
      {"3/4",
       Props(3, 4),
       {N("C4", k2), N("D4", k2), N("E4", k2)},
       {Fraction(3, 4), Fraction(3, 4)},
       1,
       {{{4, false, false, T}, {4, false, S, false}}, {0, 1}}},
      // 6/8: an eighth and a half leave an eighth for the dotted quarter.
      {"6/8",
       Props(6, 8),
       {N("C4", k8), N("D4", k2), N("E4", k4).Dot()},
       {Fraction(3, 4), Fraction(3, 4)},
       2,
       {{{2, false, false, T}, {4, false, S, false}}, {0, 1}}},
      // No metre: bars of 4/4, as the exports always wrote.
      {"none",
       ScoreProperties{},
       {N("C4", k2).Dot(), N("D4", k2)},
       {Fraction(1), Fraction(1)},
       1,
       {{{4, false, false, T}, {4, false, S, false}}, {0, 1}}},
      // A pickup of a quarter in 3/4: its own measure, and the tune's last bar,
      // short by the pickup, is not filled.
      {"pickup",
       Props(3, 4, 0, Fraction(1, 4)),
       {N("G4", k4), N("C5", k2), N("D5", k4), N("E5", k2)},
       {Fraction(1, 4), Fraction(3, 4), Fraction(1, 2)},
       1,
       {{{8, false, false, false}}, {1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScoreEventStore store;
    FillNotated(store, c.events, c.properties);
    const std::vector<Measure> measures = LayOutMeasures(store);
    ASSERT_EQ(measures.size(), c.measureLengths.size());
    for (size_t m = 0; m < measures.size(); ++m) {
      EXPECT_EQ(measures[m].length, c.measureLengths[m]) << m;
      EXPECT_EQ(Total(measures[m]), c.measureLengths[m]) << m;
    }
    const Written w = PiecesOf(measures, c.event);
    EXPECT_EQ(w.pieces, c.expected.pieces);
    EXPECT_EQ(w.measures, c.expected.measures);
  }
}

TEST(MeasureLayout, TiesBetweenEventsAndTriplets) {
  ScoreEventStore store;
  // A tied pair of the same pitch, a tie to another pitch (dropped), then
  // three eighth triplets, then quarter triplets from beat 4: the second one
  // is cut by the barline into tied eighth triplets.
  FillNotated(store,
              {N("C4", k4).Tie(), N("C4", k8), N("D4", k8).Tie(), N("E4", k8).Triplet(), N("F4", k8).Triplet(),
               N("G4", k8).Triplet(), N("A4", k4).Triplet(), N("B4", k4).Triplet(), N("C5", k4).Triplet()},
              Props(4, 4));
  const std::vector<Measure> measures = LayOutMeasures(store);
  ASSERT_EQ(measures.size(), 2u);
  const Measure& first = measures[0];
  EXPECT_TRUE(first[0].piece.tieStart);
  EXPECT_TRUE(first[1].piece.tieStop);
  EXPECT_FALSE(first[1].piece.tieStart);
  EXPECT_FALSE(first[2].piece.tieStart);
  EXPECT_FALSE(first[3].piece.tieStop);
  for (int i = 3; i <= 5; ++i) {
    EXPECT_TRUE(first[i].piece.triplet);
    EXPECT_EQ(first[i].piece.tupletStart, i == 3) << i;
    EXPECT_EQ(first[i].piece.tupletStop, i == 5) << i;
  }
  // Beat 4: the quarter triplet A4 (1/6) and the first half of B4.
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(first[6].piece.Length(), Fraction(1, 6));
  EXPECT_EQ(first[7].piece.Length(), Fraction(1, 12));
  EXPECT_EQ(first[7].piece.duration, k8);
  EXPECT_TRUE(first[7].piece.triplet);
  EXPECT_TRUE(first[7].piece.tieStart);
  EXPECT_TRUE(first[6].piece.tupletStart);
  EXPECT_TRUE(first[7].piece.tupletStop);
  const Measure& second = measures[1];
  EXPECT_EQ(second[0].event, 7);
  EXPECT_TRUE(second[0].piece.tieStop);
  EXPECT_EQ(second[0].piece.Length(), Fraction(1, 12));
  EXPECT_EQ(second[1].piece.Length(), Fraction(1, 6));
  EXPECT_EQ(Total(second), Fraction(1));  // filled with rests
}

TEST(MeasureLayout, RepeatsAndEndingsSplitBarsWhereTheyFallInside) {
  ScoreEventStore store;
  // 3/4 with a pickup: |: G4 | C5 D5 E5 | F5 :| G4 |: A4 | 1. B4 :| 2. C5 ||
  // The first end-repeat falls after two beats of bar 2: the bar is split there.
  FillNotated(
      store,
      {N("G4", k4).RepeatStart(), N("C5", k4), N("D5", k4), N("E5", k4), N("F5", k2).RepeatEnd(),
       N("G4", k4).RepeatStart(), N("A4", k2).Dot(), N("B4", k2).Dot().Ending(1).RepeatEnd(), N("C5", k2).Ending(2)},
      Props(3, 4, 0, Fraction(1, 4)));
  const std::vector<Measure> m = LayOutMeasures(store);
  struct Expected {
    int number;
    bool implicit;
    Fraction length;
    bool repeatStart, repeatEnd;
    int ending;
  };
  const Expected expected[] = {
      {0, true, Fraction(1, 4), true, false, 0},   {1, false, Fraction(3, 4), false, false, 0},
      {2, false, Fraction(1, 2), false, true, 0},  {3, true, Fraction(1, 4), true, false, 0},
      {4, false, Fraction(3, 4), false, false, 0}, {5, false, Fraction(3, 4), false, true, 1},
      {6, false, Fraction(1, 2), false, false, 2},
  };
  ASSERT_EQ(m.size(), std::size(expected));
  for (size_t k = 0; k < m.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(m[k].number, expected[k].number);
    EXPECT_EQ(m[k].implicit, expected[k].implicit);
    EXPECT_EQ(m[k].length, expected[k].length);
    EXPECT_EQ(Total(m[k]), expected[k].length);
    EXPECT_EQ(m[k].repeatStart, expected[k].repeatStart);
    EXPECT_EQ(m[k].repeatEnd, expected[k].repeatEnd);
    EXPECT_EQ(m[k].ending, expected[k].ending);
    EXPECT_EQ(m[k].endingStart, m[k].ending != 0);
    EXPECT_EQ(m[k].endingStop, m[k].ending != 0);
  }
  // The time counts on through the endings: the second ending's bar is short
  // by the pickup, and not filled.
  EXPECT_EQ(m[6].back().key, K("C5"));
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
