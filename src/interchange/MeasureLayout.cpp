// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MeasureLayout.h"

#include <algorithm>

#include "interchange/ExportedEvents.h"
#include "model/NoteValue.h"

namespace pentara {

namespace {

// Written values from the largest down, in units. The dotted whole fits only
// bars longer than a whole (12/8); the values below the sixteenth are needed
// only where a barline cuts a dotted sixteenth or a triplet at an odd place.
struct WrittenValue {
  int64_t units;
  int duration;
  bool dotted;
};
constexpr WrittenValue kValues[] = {
    {288, 4, true}, {192, 4, false}, {144, 3, true}, {96, 3, false}, {72, 2, true},  {48, 2, false}, {36, 1, true},
    {24, 1, false}, {18, 0, true},   {12, 0, false}, {9, -1, true},  {6, -1, false}, {3, -2, false},
};

// Appends the pieces of `written` units, largest first.
void AppendGreedy(std::vector<NotePiece>& pieces, int64_t written, bool triplet) {
  for (const WrittenValue& v : kValues) {
    while (written >= v.units) {
      NotePiece p;
      p.duration = v.duration;
      p.dotted = v.dotted;
      p.triplet = triplet;
      pieces.push_back(p);
      written -= v.units;
    }
  }
}

// Plain values write a multiple of a sixty-fourth (3 units); triplet values
// 2/3 of that, so any even length.
void AppendPieces(std::vector<NotePiece>& pieces, int64_t units, bool triplet) {
  const bool asTriplet = triplet ? units % 2 == 0 : units % 3 != 0;
  if (asTriplet)
    AppendGreedy(pieces, units * 3 / 2, true);
  else
    AppendGreedy(pieces, units, false);
}

int64_t UnitsOf(Fraction f) { return f.num() * (kUnitsPerWhole / f.den()); }
bool IsWholeUnits(Fraction f) { return kUnitsPerWhole % f.den() == 0; }

// True when the nominal lengths of a triplet group make three of a value, or
// one of a value split into three: a sixty-fourth's three (9 units) times a
// power of two.
bool CompletesTriplet(int64_t nominal) {
  if (nominal <= 0 || nominal % 9 != 0) return false;
  const int64_t n = nominal / 9;
  return (n & (n - 1)) == 0;
}

// Brackets over the runs of triplet pieces of each measure, each run cut where
// its values add up to a complete triplet. Grace notes neither join nor break one.
void MarkTupletGroups(Measure& measure) {
  MeasureItem* first = nullptr;
  MeasureItem* last = nullptr;
  int64_t nominal = 0;
  auto close = [&] {
    if (first) {
      first->piece.tupletStart = true;
      last->piece.tupletStop = true;
    }
    first = last = nullptr;
    nominal = 0;
  };
  for (MeasureItem& item : measure) {
    if (item.piece.grace) continue;
    if (!item.piece.triplet) {
      close();
      continue;
    }
    if (!first) first = &item;
    last = &item;
    nominal += item.piece.WrittenUnits();
    if (CompletesTriplet(nominal)) close();
  }
  close();
}

}  // namespace

Metre WrittenMetre(const ScoreProperties& properties) {
  // A file may state a metre no notation writes (a beat of a seventh); it is
  // written in 4/4 like a score without one.
  const Metre& m = properties.metre;
  const bool writable =
      m.beats >= 1 && m.beats <= 32 && m.beatUnit >= 1 && m.beatUnit <= 32 && (m.beatUnit & (m.beatUnit - 1)) == 0;
  return writable ? m : Metre{4, 4};
}

int64_t NotePiece::WrittenUnits() const {
  const int64_t plain = duration >= -2 ? (int64_t{12} << (duration + 2)) / 4 : 3;
  return dotted ? plain * 3 / 2 : plain;
}

int64_t NotePiece::Units() const {
  if (grace) return 0;
  return triplet ? WrittenUnits() * 2 / 3 : WrittenUnits();
}

std::vector<NotePiece> FewestPieces(Fraction length, bool triplet) {
  // Taking the largest value that fits is optimal for this set: every length
  // of sixteenths up to a whole needs at most two values, and the greedy choice
  // finds them. Triplet values are 2/3 of plain ones, so a triplet length is
  // written as the plain values of 3/2 of it.
  std::vector<NotePiece> pieces;
  if (IsWholeUnits(length)) AppendPieces(pieces, UnitsOf(length), triplet);
  return pieces;
}

std::vector<Measure> LayOutMeasures(const EventSequence& events, const ScoreProperties& properties) {
  const int64_t bar = UnitsOf(WrittenMetre(properties).BarLength());
  const Fraction pickupLength = properties.pickup;
  const bool hasPickup = !properties.metre.IsNone() && pickupLength > Fraction(0) && IsWholeUnits(pickupLength) &&
                         UnitsOf(pickupLength) < bar;
  const int64_t pickup = hasPickup ? UnitsOf(pickupLength) : 0;
  std::vector<Measure> measures;
  measures.reserve(events.size() / 2 + 2);
  std::vector<int64_t> lengths;  // of the measures, in units
  int64_t position = 0;          // into the current measure
  int64_t now = 0;               // from the start of the score
  auto open = [&](int64_t length, bool implicit) {
    Measure m;
    m.number = measures.empty() ? (hasPickup ? 0 : 1) : measures.back().number + 1;
    m.implicit = implicit;
    measures.push_back(std::move(m));
    lengths.push_back(length);
    position = 0;
  };
  auto room = [&] { return lengths.back() - position; };
  open(hasPickup ? pickup : bar, hasPickup);

  bool tiedIn = false;
  std::vector<NotePiece> pieces;
  for (size_t i = 0; i < events.size(); ++i) {
    const EventRef& e = events[i];
    const EventExtras& x = *e.extras;
    const int index = static_cast<int>(i);
    if (room() <= 0) open(bar, false);
    if (x.grace) {
      NotePiece p;
      p.duration = e.duration;
      p.dotted = x.dots > 0;
      p.grace = true;
      measures.back().push_back({e.key, p, index, true, true});
      continue;
    }
    int64_t left = UnitsOf(EventLength(e.duration, x));
    const bool note = e.key != 0;
    const bool tiedOut =
        note && x.tieToNext && i + 1 < events.size() && events[i + 1].key == e.key && !events[i + 1].extras->grace;
    bool first = true;
    while (left > 0) {
      if (room() <= 0) open(bar, false);
      const int64_t part = std::min(left, room());
      pieces.clear();
      AppendPieces(pieces, part, x.tuplet == 3);
      left -= part;
      if (first && left > 0) std::reverse(pieces.begin(), pieces.end());
      for (size_t k = 0; k < pieces.size(); ++k) {
        MeasureItem item{e.key, pieces[k], index, first && k == 0, left == 0 && k + 1 == pieces.size()};
        if (note) {
          item.piece.tieStop = !item.eventStart || tiedIn;
          item.piece.tieStart = !item.eventEnd || tiedOut;
        }
        measures.back().push_back(item);
      }
      position += part;
      first = false;
    }
    now += UnitsOf(EventLength(e.duration, x));
    tiedIn = tiedOut;
    // A repeat sign or the edge of an ending inside a bar ends the measure
    // there; the rest of the bar is a measure of its own, not counted.
    if (i + 1 < events.size()) {
      const EventExtras& y = *events[i + 1].extras;
      const bool formBreak = x.repeatEnd || y.repeatStart || x.ending != y.ending;
      if (formBreak && position > 0 && room() > 0) {
        const int64_t rest = room();
        lengths.back() = position;
        open(rest, true);
      }
    }
  }

  // The last bar is filled with rests unless it is full, or short by exactly
  // the pickup, which completes the pickup's bar.
  const bool shortByPickup = hasPickup && events.size() > 0 && now >= pickup && (now - pickup) % bar == bar - pickup;
  if (room() > 0 && shortByPickup) {
    lengths.back() = position;
  } else if (room() > 0) {
    pieces.clear();
    AppendPieces(pieces, room(), false);
    std::reverse(pieces.begin(), pieces.end());
    for (const NotePiece& piece : pieces) measures.back().push_back({0, piece, -1, true, true});
  }

  // The form marks of each measure, from the events that begin and end in it.
  for (size_t k = 0; k < measures.size(); ++k) {
    Measure& m = measures[k];
    m.length = Fraction(lengths[k], kUnitsPerWhole);
    bool endingSet = false;
    for (const MeasureItem& item : m) {
      if (item.event < 0) continue;
      const EventExtras& x = *events[static_cast<size_t>(item.event)].extras;
      if (item.eventStart && x.repeatStart) m.repeatStart = true;
      if (item.eventEnd && x.repeatEnd) m.repeatEnd = true;
      if (!endingSet) {
        m.ending = x.ending;
        endingSet = true;
      }
    }
    MarkTupletGroups(m);
  }
  for (size_t k = 0; k < measures.size(); ++k) {
    Measure& m = measures[k];
    if (m.ending == 0) continue;
    m.endingStart = k == 0 || measures[k - 1].ending != m.ending;
    m.endingStop = k + 1 == measures.size() || measures[k + 1].ending != m.ending;
  }
  return measures;
}

std::vector<Measure> LayOutMeasures(const ScoreEventStore& store) {
  const ExportedEvents exported(store);
  return LayOutMeasures(exported.Sequence(), store.Properties);
}

}  // namespace pentara
