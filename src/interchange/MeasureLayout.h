// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score's events laid out in measures for notation formats that have
// barlines. The bar lines follow the score's metre (a score without one is
// written in 4/4), after a pickup measure when the score has one. A value that
// crosses a barline is written as tied pieces (a rest as several rests); a
// repeat sign or an ending that falls inside a bar splits it into two measures,
// the second not counted; a last bar that is not complete is filled with rests.
// Where a value crosses a barline, the part before it has its smaller pieces
// first (so that the larger ones end on the barline), every later part its
// larger ones first.
#include <cstdint>
#include <vector>

#include "model/EventSequence.h"
#include "model/Fraction.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreProperties.h"

namespace pentara {

// Lengths inside the layout are counted in 192nds of a whole note: every
// written value down to the sixty-fourth, plain, dotted or in a triplet, is a
// whole number of them.
constexpr int64_t kUnitsPerWhole = 192;

// The metre the measures are written in: the score's, or 4/4 when it has none
// (or one whose beat is not a power-of-two value).
Metre WrittenMetre(const ScoreProperties& properties);

// One written note or rest: a value (-2..4: sixteenth..whole as the editor's
// duration index, and below them the thirty-second (-1) and sixty-fourth (-2)
// that splitting can need), possibly dotted, possibly a member of a triplet;
// for notes whether it is tied to the piece before and after.
struct NotePiece {
  int duration = 0;
  bool dotted = false;
  bool tieStop = false;      // tied from the previous piece
  bool tieStart = false;     // tied to the next piece
  bool triplet = false;      // three in the time of two: lasts 2/3 of its value
  bool tupletStart = false;  // first piece under a triplet bracket
  bool tupletStop = false;   // last piece under it
  bool grace = false;        // a grace note: takes no time in the measure

  // The written value in units, dot included, before the triplet's 2/3.
  int64_t WrittenUnits() const;
  // The time it takes in the measure, in units and in whole notes.
  int64_t Units() const;
  Fraction Length() const { return Fraction(Units(), kUnitsPerWhole); }
  // The length in sixteenths, for the values that are a whole number of them.
  int Sixteenths() const { return static_cast<int>(Length().Scaled(16)); }
  bool operator==(const NotePiece&) const = default;
};

// The pieces that write `length` (in whole notes, a whole number of units) as
// the fewest values, largest first: as triplet values when `triplet`, and as
// plain values otherwise. A length that one kind cannot write exactly is
// written with the other. No ties.
std::vector<NotePiece> FewestPieces(Fraction length, bool triplet);

// One written note or rest of a measure.
struct MeasureItem {
  int key = 0;  // 1..36, 0 for a rest
  NotePiece piece;
  int event = -1;          // index of its event in the sequence; -1 for a rest that fills the last bar
  bool eventStart = true;  // the first piece of its event
  bool eventEnd = true;    // the last piece of its event
};

struct Measure : std::vector<MeasureItem> {
  int number = 1;            // 0 for the pickup, then counting up, one per written measure
  bool implicit = false;     // not counted as a bar: the pickup, or the rest of a split bar
  Fraction length;           // what its items take
  bool repeatStart = false;  // begins with a start-repeat sign
  bool repeatEnd = false;    // ends with an end-repeat sign
  int ending = 0;            // 1 or 2 when it lies in a first or second ending
  bool endingStart = false;  // the first measure of its ending
  bool endingStop = false;   // the last measure of its ending
};

// The events in measures; at least one measure. Events outside the editor's
// values must be left out beforehand (ExportedEvents does).
std::vector<Measure> LayOutMeasures(const EventSequence& events, const ScoreProperties& properties);
// The exported events of the store (see ExportedEvents.h) with its properties.
std::vector<Measure> LayOutMeasures(const ScoreEventStore& store);

}  // namespace pentara
