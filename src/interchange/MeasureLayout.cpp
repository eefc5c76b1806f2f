// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MeasureLayout.h"

#include <algorithm>

#include "interchange/ExportedEvents.h"
#include "model/NoteValue.h"

namespace pentara {

namespace {

// Written values from the largest down. The dotted whole fits only bars longer
// than a whole (12/8); the values below the sixteenth are needed only where a
// barline cuts a dotted sixteenth or a triplet at an odd place.
struct WrittenValue {
  Fraction length;
  int duration;
  bool dotted;
};
constexpr WrittenValue kValues[] = {
    {Fraction(3, 2), 4, true},    {Fraction(1), 4, false},     {Fraction(3, 4), 3, true},
    {Fraction(1, 2), 3, false},   {Fraction(3, 8), 2, true},   {Fraction(1, 4), 2, false},
    {Fraction(3, 16), 1, true},   {Fraction(1, 8), 1, false},  {Fraction(3, 32), 0, true},
    {Fraction(1, 16), 0, false},  {Fraction(3, 64), -1, true}, {Fraction(1, 32), -1, false},
    {Fraction(1, 64), -2, false},
};
constexpr Fraction kTripletRatio(2, 3);

bool IsWholeNumberOf(Fraction length, int64_t unitsPerWhole) { return (length * Fraction(unitsPerWhole)).den() == 1; }

std::vector<NotePiece> Greedy(Fraction written, bool triplet) {
  std::vector<NotePiece> pieces;
  for (const WrittenValue& v : kValues) {
    while (written >= v.length) {
      NotePiece p;
      p.duration = v.duration;
      p.dotted = v.dotted;
      p.triplet = triplet;
      pieces.push_back(p);
      written -= v.length;
    }
  }
  return pieces;
}

// True when the nominal lengths of a triplet group make three of a value, or
// one of a value split into three: 3/64 times a power of two.
bool CompletesTriplet(Fraction nominal) {
  const Fraction units = nominal * Fraction(64, 3);
  if (units.den() != 1 || units.num() <= 0) return false;
  return (units.num() & (units.num() - 1)) == 0;
}

// Brackets over the runs of triplet pieces of each measure, each run cut where
// its values add up to a complete triplet. Grace notes neither join nor break one.
void MarkTupletGroups(Measure& measure) {
  MeasureItem* first = nullptr;
  MeasureItem* last = nullptr;
  Fraction nominal;
  auto close = [&] {
    if (first) {
      first->piece.tupletStart = true;
      last->piece.tupletStop = true;
    }
    first = last = nullptr;
    nominal = Fraction(0);
  };
  for (MeasureItem& item : measure) {
    if (item.piece.grace) continue;
    if (!item.piece.triplet) {
      close();
      continue;
    }
    if (!first) first = &item;
    last = &item;
    nominal += item.piece.WrittenLength();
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

Fraction NotePiece::WrittenLength() const {
  Fraction length(1, 16);
  if (duration >= 0)
    length = Fraction(int64_t{1} << duration, 16);
  else
    length = Fraction(1, int64_t{16} << -duration);
  return dotted ? length * Fraction(3, 2) : length;
}

Fraction NotePiece::Length() const {
  if (grace) return Fraction(0);
  return triplet ? WrittenLength() * kTripletRatio : WrittenLength();
}

std::vector<NotePiece> FewestPieces(Fraction length, bool triplet) {
  // Taking the largest value that fits is optimal for this set: every length
  // of sixteenths up to a whole needs at most two values, and the greedy choice
  // finds them. Triplet values are 2/3 of plain ones, so a triplet length is
  // written as the plain values of 3/2 of it.
  const bool asTriplet = triplet ? IsWholeNumberOf(length, 96) : !IsWholeNumberOf(length, 64);
  return asTriplet ? Greedy(length / kTripletRatio, true) : Greedy(length, false);
}

std::vector<std::vector<NotePiece>> SplitAtBarlines(Fraction length, bool triplet, Fraction room, Fraction barLength) {
  std::vector<std::vector<NotePiece>> parts;
  if (room <= Fraction(0)) room = barLength;
  while (length > Fraction(0)) {
    const Fraction part = std::min(length, room);
    std::vector<NotePiece> pieces = FewestPieces(part, triplet);
    length -= part;
    if (parts.empty() && length > Fraction(0)) std::reverse(pieces.begin(), pieces.end());
    parts.push_back(std::move(pieces));
    room = barLength;
  }
  return parts;
}

std::vector<Measure> LayOutMeasures(const EventSequence& events, const ScoreProperties& properties) {
  const Fraction bar = WrittenMetre(properties).BarLength();
  const bool hasPickup = !properties.metre.IsNone() && properties.pickup > Fraction(0) && properties.pickup < bar;
  std::vector<Measure> measures;
  Fraction position;  // into the current measure
  Fraction now;       // from the start of the score
  auto open = [&](Fraction length, bool implicit) {
    Measure m;
    m.number = measures.empty() ? (hasPickup ? 0 : 1) : measures.back().number + 1;
    m.length = length;
    m.implicit = implicit;
    measures.push_back(std::move(m));
    position = Fraction(0);
  };
  auto room = [&] { return measures.back().length - position; };
  open(hasPickup ? properties.pickup : bar, hasPickup);

  bool tiedIn = false;
  for (size_t i = 0; i < events.size(); ++i) {
    const EventRef& e = events[i];
    const EventExtras& x = *e.extras;
    const int index = static_cast<int>(i);
    if (room() <= Fraction(0)) open(bar, false);
    if (x.grace) {
      NotePiece p;
      p.duration = e.duration;
      p.dotted = x.dots > 0;
      p.grace = true;
      measures.back().push_back({e.key, p, index, true, true});
      continue;
    }
    const Fraction length = EventLength(e.duration, x);
    const std::vector<std::vector<NotePiece>> parts = SplitAtBarlines(length, x.tuplet == 3, room(), bar);
    const bool note = e.key != 0;
    const bool tiedOut =
        note && x.tieToNext && i + 1 < events.size() && events[i + 1].key == e.key && !events[i + 1].extras->grace;
    size_t pieceCount = 0;
    for (const auto& part : parts) pieceCount += part.size();
    size_t n = 0;
    for (size_t p = 0; p < parts.size(); ++p) {
      if (p > 0) open(bar, false);
      for (const NotePiece& piece : parts[p]) {
        MeasureItem item{e.key, piece, index, n == 0, n + 1 == pieceCount};
        if (note) {
          item.piece.tieStop = n > 0 || tiedIn;
          item.piece.tieStart = n + 1 < pieceCount || tiedOut;
        }
        measures.back().push_back(item);
        position += piece.Length();
        ++n;
      }
    }
    now += length;
    tiedIn = tiedOut;
    // A repeat sign or the edge of an ending inside a bar ends the measure
    // there; the rest of the bar is a measure of its own, not counted.
    if (i + 1 < events.size()) {
      const EventExtras& y = *events[i + 1].extras;
      const bool formBreak = x.repeatEnd || y.repeatStart || x.ending != y.ending;
      if (formBreak && position > Fraction(0) && room() > Fraction(0)) {
        const Fraction left = room();
        measures.back().length = position;
        open(left, true);
      }
    }
  }

  // The last bar is filled with rests unless it is full, or short by exactly
  // the pickup, which completes the pickup's bar.
  Fraction intoBar = hasPickup ? now - properties.pickup : now;
  if (intoBar >= Fraction(0)) intoBar = intoBar - Fraction((intoBar / bar).num() / (intoBar / bar).den()) * bar;
  const bool complete = events.size() > 0 && room() > Fraction(0) && hasPickup && now >= properties.pickup &&
                        intoBar == bar - properties.pickup;
  if (complete) {
    measures.back().length = position;
  } else if (room() > Fraction(0)) {
    std::vector<NotePiece> fill = FewestPieces(room(), false);
    std::reverse(fill.begin(), fill.end());
    for (const NotePiece& piece : fill) measures.back().push_back({0, piece, -1, true, true});
  }

  // The form marks of each measure, from the events that begin and end in it.
  for (Measure& m : measures) {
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
  const std::vector<ScoreFields> events = ExportedEvents(store);
  return LayOutMeasures(EventSequence(events), store.Properties);
}

}  // namespace pentara
