// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MelodyReduction.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <queue>
#include <set>

#include "interchange/HeldValues.h"
#include "model/MusicTables.h"
#include "model/ScoreEventStore.h"

namespace pentara {

namespace {

// Positions and lengths on the grid are in 1/48 of a whole note: a sixteenth
// is 3, a triplet eighth 4, a quarter 12.
constexpr int64_t kUnitsPerWhole = 48;
constexpr int64_t kUnitsPerQuarter = 12;
constexpr int64_t kSixteenthUnits = 3;

struct Segment {  // a stretch of the grid where one note, or none, sounds
  int64_t start;
  int64_t end;
  int note;  // index into the rounded notes, -1 for silence
};

// The grid of each quarter of the file: sixteenths, or triplet eighths for the
// quarters whose onsets and ends lie nearer to those. One onset between triplet
// places is not enough (it is more often a sixteenth played late): a triplet
// quarter has two, or one and another in the quarter it makes a half with
// (quarter triplets).
class BeatGrid {
 public:
  BeatGrid(const std::vector<TimedNote>& notes, int ticksPerQuarter) : tpq_(ticksPerQuarter) {
    // Distances to each grid, in 1/(12 tpq) of a quarter, weighed: onsets twice.
    struct Fit {
      int64_t sixteenths = 0;
      int64_t triplets = 0;
      int tripletOnsets = 0;  // onsets nearer to a triplet place inside the quarter
    };
    std::map<int64_t, Fit> fits;
    const auto weigh = [&](int64_t tick, bool onset) {
      const int64_t beat = tick / tpq_;
      const int64_t f = tick - beat * tpq_;
      if (f == 0) return;
      Fit& fit = fits[beat];
      const int64_t sixteenths = std::abs(12 * f - Nearest(f, 4) * 3 * tpq_);
      const int64_t triplets = std::abs(12 * f - Nearest(f, 3) * 4 * tpq_);
      fit.sixteenths += (onset ? 2 : 1) * sixteenths;
      fit.triplets += (onset ? 2 : 1) * triplets;
      const int64_t place = Nearest(f, 3);
      if (onset && place > 0 && place < 3 && triplets < sixteenths) ++fit.tripletOnsets;
    };
    for (const TimedNote& n : notes) {
      weigh(n.start, true);
      weigh(n.end, false);
    }
    for (const auto& [beat, fit] : fits) {
      if (fit.triplets >= fit.sixteenths || fit.tripletOnsets == 0) continue;
      const auto pair = fits.find(beat ^ 1);
      if (fit.tripletOnsets >= 2 || (pair != fits.end() && pair->second.tripletOnsets > 0)) triplet_.insert(beat);
    }
  }

  // The nearest grid point to `tick`, in units.
  int64_t Round(int64_t tick) const {
    const int64_t beat = tick / tpq_;
    const int64_t steps = Steps(beat);
    return beat * kUnitsPerQuarter + Nearest(tick - beat * tpq_, steps) * (kUnitsPerQuarter / steps);
  }
  bool OnGrid(int64_t tick) const {
    const int64_t beat = tick / tpq_;
    return ((tick - beat * tpq_) * Steps(beat)) % tpq_ == 0;
  }
  // One step of the grid of the quarter holding `units`.
  int64_t StepAt(int64_t units) const { return kUnitsPerQuarter / Steps(units / kUnitsPerQuarter); }

 private:
  int64_t Steps(int64_t beat) const { return triplet_.count(beat) != 0 ? 3 : 4; }
  // The nearest of `steps` points per quarter to `f` ticks into it, halves up.
  int64_t Nearest(int64_t f, int64_t steps) const { return (2 * steps * f + tpq_) / (2 * tpq_); }

  int64_t tpq_;
  std::set<int64_t> triplet_;
};

// The plain values, largest first, of a whole number of sixteenths: rests are
// written so, as engraving writes them.
void AddPlainValues(int64_t sixteenths, std::vector<HeldValue>& out) {
  constexpr int64_t kWhole = 16;
  for (int64_t i = 0; i < sixteenths / kWhole; ++i) out.push_back({kDurationCount - 1, 0, 0});
  for (int d = kDurationCount - 1; d >= 0; --d)
    if ((sixteenths % kWhole) & (int64_t{1} << d)) out.push_back({d, 0, 0});
}

// True when one value holds a note of `units` from `start`: a plain or dotted
// one, or a triplet member of a quarter or less that lies within its group
// (three of it, from a multiple of that length).
bool OneValueHolds(int64_t start, int64_t units) {
  const std::optional<HeldValue> one = SingleHeldValue(Fraction(units, kUnitsPerWhole));
  if (!one) return false;
  if (one->tuplet == 0) return true;
  const int64_t group = 3 * units;
  return group <= 2 * kUnitsPerQuarter && start / group == (start + units - 1) / group;
}

// The values of a stretch of `units` from `start` inside one bar. A note is
// the one value of that length, or else the fewest values; rests are plain
// values. Where triplets are involved each quarter's part is written on its
// own, so that triplet members stay within their quarter.
void AddPieces(int64_t start, int64_t units, bool rest, std::vector<HeldValue>& out) {
  const auto add = [&out, rest](int64_t length) {
    if (rest && length % kSixteenthUnits == 0) {
      AddPlainValues(length / kSixteenthUnits, out);
      return;
    }
    const Fraction f(length, kUnitsPerWhole);
    if (const std::optional<HeldValue> one = SingleHeldValue(f)) {
      out.push_back(*one);
      return;
    }
    const HeldPieces pieces = SplitIntoHeldValues(f);
    out.insert(out.end(), pieces.pieces.begin(), pieces.pieces.end());
  };
  if ((start % kSixteenthUnits == 0 && units % kSixteenthUnits == 0) || (!rest && OneValueHolds(start, units))) {
    add(units);
    return;
  }
  const int64_t end = start + units;
  const int64_t firstQuarter = std::min(end, (start / kUnitsPerQuarter + 1) * kUnitsPerQuarter);
  const int64_t lastQuarter = std::max(firstQuarter, end / kUnitsPerQuarter * kUnitsPerQuarter);
  if (firstQuarter > start) add(firstQuarter - start);
  if (lastQuarter > firstQuarter) add(lastQuarter - firstQuarter);
  if (end > lastQuarter) add(end - lastQuarter);
}

class EventSink {
 public:
  EventSink(ReducedMelody& r, int64_t barUnits, int64_t pickupUnits)
      : r_(r), barUnits_(barUnits), pickupUnits_(pickupUnits) {}
  // False once the score would hold more than its capacity.
  bool Rests(int64_t start, int64_t end) {
    std::vector<HeldValue> values;
    if (!Values(start, end, true, values)) return false;
    for (const HeldValue& v : values) r_.events.push_back(WithValue(RestFields(v.duration), v, false));
    return true;
  }
  bool Note(int key, int64_t start, int64_t end) {
    std::vector<HeldValue> values;
    if (!Values(start, end, false, values)) return false;
    for (size_t i = 0; i < values.size(); ++i)
      r_.events.push_back(WithValue(NoteFields(key, values[i].duration), values[i], i + 1 < values.size()));
    return true;
  }

 private:
  static ScoreFields WithValue(ScoreFields f, const HeldValue& v, bool tied) {
    f.extras.dots = v.dots;
    f.extras.tuplet = v.tuplet;
    f.extras.tieToNext = tied;
    return f;
  }
  // The next bar line after `at`, or `end` when there is none before it.
  int64_t BarLineAfter(int64_t at, int64_t end) const {
    if (barUnits_ <= 0) return end;
    if (at < pickupUnits_) return std::min(end, pickupUnits_);
    return std::min(end, pickupUnits_ + ((at - pickupUnits_) / barUnits_ + 1) * barUnits_);
  }
  bool Values(int64_t start, int64_t end, bool rest, std::vector<HeldValue>& values) const {
    // A stretch of more whole notes than a score holds events needs no making.
    const int64_t room = ScoreEventStore::kCapacity - static_cast<int64_t>(r_.events.size());
    if ((end - start) / kUnitsPerWhole > room) return false;
    for (int64_t at = start; at < end;) {
      const int64_t to = BarLineAfter(at, end);
      AddPieces(at, to - at, rest, values);
      if (static_cast<int64_t>(values.size()) > room) return false;
      at = to;
    }
    return true;
  }
  ReducedMelody& r_;
  int64_t barUnits_;
  int64_t pickupUnits_;
};

// Notes sorted by onset. A note that lasts a little into the next onset, less
// than a sixteenth and less than half its own length, is legato playing of one
// voice: it ends at that onset, so that rounding does not move the next note.
void TrimLegato(std::vector<TimedNote>& notes, int ticksPerQuarter) {
  const int64_t sixteenth = std::max(ticksPerQuarter / 4, 1);
  size_t nextOnset = 0;  // first note beginning after notes[i]
  for (size_t i = 0; i < notes.size(); ++i) {
    if (nextOnset <= i) nextOnset = i + 1;
    while (nextOnset < notes.size() && notes[nextOnset].start == notes[i].start) ++nextOnset;
    if (nextOnset >= notes.size()) break;
    TimedNote& n = notes[i];
    const int64_t onset = notes[nextOnset].start;
    const int64_t overlap = n.end - onset;
    if (overlap > 0 && overlap < sixteenth && 2 * overlap < n.end - n.start) n.end = onset;
  }
}

}  // namespace

int KeyForMidiNote(int midiNote, bool* moved) {
  int key = midiNote - MidiBaseNote;
  *moved = false;
  while (key < 1) {
    key += 12;
    *moved = true;
  }
  while (key > kKeyCount) {
    key -= 12;
    *moved = true;
  }
  return key;
}

Result<ReducedMelody> ReduceToMelody(std::vector<TimedNote> notes, int ticksPerQuarter, int64_t endTick,
                                     Fraction barLength, Fraction pickup) {
  if (ticksPerQuarter <= 0)
    return Fail(
        QCoreApplication::translate("MelodyReduction", "la risoluzione del file (tick per semiminima) non è valida"));
  ReducedMelody result;
  std::stable_sort(notes.begin(), notes.end(),
                   [](const TimedNote& a, const TimedNote& b) { return a.start < b.start; });
  TrimLegato(notes, ticksPerQuarter);
  // Onto the grid of each quarter. A note that rounds to no length is a grace
  // note when another note begins at the same point; it is merged into that
  // note. Any other keeps one step of its grid.
  const BeatGrid grid(notes, ticksPerQuarter);
  std::vector<bool> offGrid;
  offGrid.reserve(notes.size());
  for (TimedNote& n : notes) {
    offGrid.push_back(!grid.OnGrid(n.start));
    n.start = grid.Round(n.start);
    n.end = grid.Round(n.end);
  }
  {
    std::vector<TimedNote> kept;
    std::vector<bool> keptOffGrid;
    kept.reserve(notes.size());
    for (size_t i = 0; i < notes.size(); ++i) {
      TimedNote n = notes[i];
      if (n.end <= n.start) {
        bool followed = false;
        for (size_t j = i + 1; j < notes.size(); ++j) {
          if (notes[j].start > n.start) break;
          if (notes[j].end > notes[j].start) {
            followed = true;
            break;
          }
        }
        if (followed) {
          ++result.mergedGraceNotes;
          continue;
        }
        n.end = n.start + grid.StepAt(n.start);
      }
      kept.push_back(n);
      keptOffGrid.push_back(offGrid[i]);
    }
    notes = std::move(kept);
    offGrid = std::move(keptOffGrid);
  }
  const int64_t end = grid.Round(std::max<int64_t>(endTick, 0));

  // Sweep over the onsets and ends: between two of them the highest sounding
  // note stays the same. The queue holds the notes begun so far, best on top;
  // those that have ended are dropped when they come to the top.
  auto lower = [&notes](int a, int b) {
    const TimedNote &x = notes[static_cast<size_t>(a)], &y = notes[static_cast<size_t>(b)];
    if (x.midiNote != y.midiNote) return x.midiNote < y.midiNote;
    return x.start < y.start;
  };
  std::priority_queue<int, std::vector<int>, decltype(lower)> sounding(lower);
  std::vector<int64_t> times;
  times.reserve(notes.size() * 2);
  for (const TimedNote& n : notes) {
    times.push_back(n.start);
    times.push_back(n.end);
  }
  std::sort(times.begin(), times.end());
  times.erase(std::unique(times.begin(), times.end()), times.end());

  // Segments follow each other from tick 0 without a gap.
  std::vector<Segment> segments;
  size_t next = 0;
  int64_t segmentStart = 0;
  int current = -1;
  for (const int64_t now : times) {
    while (next < notes.size() && notes[next].start == now) sounding.push(static_cast<int>(next++));
    while (!sounding.empty() && notes[static_cast<size_t>(sounding.top())].end <= now) sounding.pop();
    const int top = sounding.empty() ? -1 : sounding.top();
    if (top == current) continue;  // the same note, or the same silence, goes on
    if (now > segmentStart) segments.push_back({segmentStart, now, current});
    segmentStart = now;
    current = top;
  }
  // Every note has ended at the last time, so what follows is silence.
  if (end > segmentStart) segments.push_back({segmentStart, end, -1});

  std::vector<bool> heard(notes.size(), false);
  for (const Segment& s : segments)
    if (s.note >= 0) heard[static_cast<size_t>(s.note)] = true;
  for (size_t i = 0; i < notes.size(); ++i) {
    if (!heard[i])
      ++result.droppedChordNotes;
    else if (offGrid[i])
      ++result.movedOnsets;
  }

  const int64_t barUnits = (barLength * Fraction(kUnitsPerWhole)).Scaled(1);
  EventSink sink(result, barUnits, barUnits > 0 ? (pickup * Fraction(kUnitsPerWhole)).Scaled(1) : 0);
  for (const Segment& s : segments) {
    bool fits = true;
    if (s.note < 0) {
      fits = sink.Rests(s.start, s.end);
    } else {
      bool moved = false;
      const int key = KeyForMidiNote(notes[static_cast<size_t>(s.note)].midiNote, &moved);
      fits = sink.Note(key, s.start, s.end);
      if (moved) ++result.movedNotes;
    }
    if (!fits) {
      return Fail(QCoreApplication::translate("MelodyReduction",
                                              "la melodia del file MIDI richiede più di %1 eventi, "
                                              "più di quanti una partitura ne possa contenere")
                      .arg(ScoreEventStore::kCapacity));
    }
  }
  return result;
}

}  // namespace pentara
