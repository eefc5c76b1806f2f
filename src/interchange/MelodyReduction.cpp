// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MelodyReduction.h"

#include <algorithm>
#include <queue>

#include "model/MusicTables.h"
#include "model/ScoreEventStore.h"

namespace pentara {

namespace {

constexpr int64_t kWhole = 16;  // sixteenths

// Sixteenth nearest to `tick`, halves up.
int64_t RoundToSixteenth(int64_t tick, int ticksPerQuarter) {
  return (tick * 8 + ticksPerQuarter) / (2 * static_cast<int64_t>(ticksPerQuarter));
}

// Number of the five values it takes to fill `sixteenths`, largest first.
int64_t FewestValuesCount(int64_t sixteenths) {
  int64_t count = sixteenths / kWhole;
  for (int64_t rest = sixteenths % kWhole; rest != 0; rest &= rest - 1) ++count;
  return count;
}

// Largest duration index whose value is at most `sixteenths` (at least 1).
int LargestFitting(int64_t sixteenths) {
  int d = kDurationCount - 1;
  while (d > 0 && (int64_t{1} << d) > sixteenths) --d;
  return d;
}

struct Segment {  // a stretch of the grid where one note, or none, sounds
  int64_t start;
  int64_t end;
  int note;  // index into the rounded notes, -1 for silence
};

class EventSink {
 public:
  explicit EventSink(ReducedMelody& r) : r_(r) {}
  // False once the score would hold more than its capacity.
  bool Rests(int64_t sixteenths) {
    if (!Reserve(FewestValuesCount(sixteenths))) return false;
    for (int64_t i = 0; i < sixteenths / kWhole; ++i) r_.events.push_back(RestFields(kDurationCount - 1));
    for (int d = kDurationCount - 1; d >= 0; --d)
      if ((sixteenths % kWhole) & (int64_t{1} << d)) r_.events.push_back(RestFields(d));
    return true;
  }
  bool Note(int key, int64_t sixteenths) {
    const int d = LargestFitting(sixteenths);
    if (!Reserve(1)) return false;
    r_.events.push_back(NoteFields(key, d));
    const int64_t remainder = sixteenths - (int64_t{1} << d);
    if (remainder > 0) ++r_.shortenedNotes;
    return Rests(remainder);
  }

 private:
  bool Reserve(int64_t count) { return static_cast<int64_t>(r_.events.size()) + count <= ScoreEventStore::kCapacity; }
  ReducedMelody& r_;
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

Result<ReducedMelody> ReduceToMelody(std::vector<TimedNote> notes, int ticksPerQuarter, int64_t endTick) {
  if (ticksPerQuarter <= 0) return Fail(QStringLiteral("la risoluzione del file (tick per semiminima) non è valida"));
  ReducedMelody result;
  std::stable_sort(notes.begin(), notes.end(),
                   [](const TimedNote& a, const TimedNote& b) { return a.start < b.start; });
  TrimLegato(notes, ticksPerQuarter);
  // Onto the sixteenth grid. A note that rounds to no length is a grace note
  // when another note begins at the same sixteenth; it is merged into that
  // note. Any other keeps one sixteenth.
  std::vector<bool> offGrid;
  offGrid.reserve(notes.size());
  for (TimedNote& n : notes) {
    offGrid.push_back((n.start * 4) % ticksPerQuarter != 0);
    n.start = RoundToSixteenth(n.start, ticksPerQuarter);
    n.end = RoundToSixteenth(n.end, ticksPerQuarter);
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
        n.end = n.start + 1;
      }
      kept.push_back(n);
      keptOffGrid.push_back(offGrid[i]);
    }
    notes = std::move(kept);
    offGrid = std::move(keptOffGrid);
  }
  const int64_t end = RoundToSixteenth(std::max<int64_t>(endTick, 0), ticksPerQuarter);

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

  EventSink sink(result);
  for (const Segment& s : segments) {
    bool fits = true;
    if (s.note < 0) {
      fits = sink.Rests(s.end - s.start);
    } else {
      bool moved = false;
      const int key = KeyForMidiNote(notes[static_cast<size_t>(s.note)].midiNote, &moved);
      fits = sink.Note(key, s.end - s.start);
      if (moved) ++result.movedNotes;
    }
    if (!fits) {
      return Fail(QStringLiteral("la melodia del file MIDI richiede più di %1 eventi, "
                                 "più di quanti una partitura ne possa contenere")
                      .arg(ScoreEventStore::kCapacity));
    }
  }
  return result;
}

}  // namespace pentara
