// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MeasureLayout.h"

#include <algorithm>

#include "model/MusicTables.h"

namespace pentara {

namespace {

// Written values from the largest down: whole, dotted half, half, dotted
// quarter, quarter, dotted eighth, eighth, sixteenth. A dotted whole does not
// fit a measure of 4/4; a dotted sixteenth would need thirty-seconds.
struct WrittenValue {
  int sixteenths;
  int duration;
  bool dotted;
};
constexpr WrittenValue kValues[] = {{16, 4, false}, {12, 3, true}, {8, 3, false}, {6, 2, true},
                                    {4, 2, false},  {3, 1, true},  {2, 1, false}, {1, 0, false}};

void TieTogether(std::vector<NotePiece>& pieces) {
  for (size_t i = 0; i < pieces.size(); ++i) {
    pieces[i].tieStop = i > 0;
    pieces[i].tieStart = i + 1 < pieces.size();
  }
}

}  // namespace

std::vector<NotePiece> FewestPieces(int sixteenths) {
  // Taking the largest value that fits is optimal for this set: every length
  // 1..16 needs at most two values, and the greedy choice finds them.
  std::vector<NotePiece> pieces;
  for (const WrittenValue& v : kValues) {
    while (sixteenths >= v.sixteenths) {
      pieces.push_back({v.duration, v.dotted, false, false});
      sixteenths -= v.sixteenths;
    }
  }
  return pieces;
}

std::vector<NotePiece> SplitAtBarline(int duration, int position, bool tied) {
  const int length = 1 << duration;
  if (position + length <= kSixteenthsPerMeasure) return {{duration, false, false, false}};
  // A value is at most a whole measure long, so it reaches at most one barline.
  std::vector<NotePiece> pieces = FewestPieces(kSixteenthsPerMeasure - position);
  std::reverse(pieces.begin(), pieces.end());
  const std::vector<NotePiece> after = FewestPieces(position + length - kSixteenthsPerMeasure);
  pieces.insert(pieces.end(), after.begin(), after.end());
  if (tied) TieTogether(pieces);
  return pieces;
}

std::vector<Measure> LayOutMeasures(const ScoreEventStore& store) {
  std::vector<Measure> measures(1);
  int position = 0;  // sixteenths into the current measure
  auto add = [&](int key, const NotePiece& piece) {
    if (position == kSixteenthsPerMeasure) {
      measures.emplace_back();
      position = 0;
    }
    measures.back().push_back({key, piece});
    position += piece.Sixteenths();
  };
  for (int i = 1; i <= store.EventCount(); ++i) {
    const ScoreEvent& e = store[i];
    if (e.EventKey < 0 || e.EventKey > kKeyCount || !IsValidDuration(e.EventDuration)) continue;
    if (position == kSixteenthsPerMeasure) {
      measures.emplace_back();
      position = 0;
    }
    for (const NotePiece& piece : SplitAtBarline(e.EventDuration, position, !e.IsRest())) add(e.EventKey, piece);
  }
  // The last measure is filled with rests; an empty score is one measure of rest.
  std::vector<NotePiece> fill = FewestPieces(kSixteenthsPerMeasure - position);
  std::reverse(fill.begin(), fill.end());
  for (const NotePiece& piece : fill) add(0, piece);
  return measures;
}

}  // namespace pentara
