// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score's events laid out in measures of 4/4 for notation formats that have
// barlines. Pentara has no barlines, so a value that crosses one is written as
// tied pieces (a rest as several rests), and a last measure that is not full is
// filled with rests.
#include <vector>

#include "model/ScoreEventStore.h"

namespace pentara {

constexpr int kSixteenthsPerMeasure = 16;

// One written note or rest: a value (duration index 0..4, sixteenth..whole),
// possibly dotted, and for notes whether it is tied to the piece before and after.
struct NotePiece {
  int duration = 0;  // duration index of the written value
  bool dotted = false;
  bool tieStop = false;   // tied from the previous piece
  bool tieStart = false;  // tied to the next piece
  int Sixteenths() const { return (1 << duration) * (dotted ? 3 : 2) / 2; }
  bool operator==(const NotePiece&) const = default;
};

// The pieces that write `sixteenths` as the fewest values of the five plain and
// the dotted ones, largest first. No ties.
std::vector<NotePiece> FewestPieces(int sixteenths);

// The pieces of a value of duration index 0..4 that starts `position`
// sixteenths (0..15) into a bar. A value that fits the bar is one piece. One
// that crosses the barline is split there: the part before the barline with
// its smaller pieces first (so that the larger ones end on the barline), the
// part after it largest first. For a note (`tied`) every piece is tied to the
// next; rests are not.
std::vector<NotePiece> SplitAtBarline(int duration, int position, bool tied);

// One written note or rest of a measure.
struct MeasureItem {
  int key = 0;  // 1..36, 0 for a rest
  NotePiece piece;
};

using Measure = std::vector<MeasureItem>;

// Events 1..EventCount in measures of 4/4; at least one measure, every measure
// full. Events outside the editor's values (key 0..36, duration 0..4) are left
// out, as the MIDI export does.
std::vector<Measure> LayOutMeasures(const ScoreEventStore& store);

}  // namespace pentara
