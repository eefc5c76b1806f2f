// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MusicXmlImport.h"

#include <algorithm>

#include "interchange/MelodyReduction.h"
#include "interchange/MusicXmlArchive.h"
#include "interchange/MusicXmlReader.h"
#include "model/MusicTables.h"
#include "model/ScoreEventStore.h"

namespace pentara {

namespace {

// Sixteenth nearest to a time, halves up.
int64_t Sixteenths(const WholeFraction& f) {
  const __int128 twice = static_cast<__int128>(f.num) * 32 + f.den;
  return static_cast<int64_t>(twice / (2 * static_cast<__int128>(f.den)));
}

bool OnGrid(const WholeFraction& f) { return (static_cast<__int128>(f.num) * 16) % f.den == 0; }

bool IsOneValue(int64_t sixteenths) {
  return sixteenths > 0 && sixteenths <= 16 && (sixteenths & (sixteenths - 1)) == 0;
}

// One note or rest on the sixteenth grid.
struct Item {
  int64_t start = 0;
  int64_t end = 0;
  int midiNote = -1;  // -1 for a rest
};

// Rests that would go beyond the score's capacity are silence at its end (the
// rests that fill the last measure of a full score) as long as no note follows.
class ScoreSink {
 public:
  explicit ScoreSink(ImportedScore& s) : s_(s) {}
  bool Rest(int64_t sixteenths) {
    for (; sixteenths >= 16; sixteenths -= 16) PushRest(kDurationCount - 1);
    for (int d = kDurationCount - 1; d >= 0; --d)
      if (sixteenths & (int64_t{1} << d)) PushRest(d);
    return true;
  }
  bool Note(int midiNote, int64_t sixteenths) {
    if (restsBeyond_) return false;
    bool moved = false;
    const int key = KeyForMidiNote(midiNote, &moved);
    if (moved) ++s_.report.movedNotes;
    int d = kDurationCount - 1;
    while (d > 0 && (int64_t{1} << d) > sixteenths) --d;
    if (!Push(NoteFields(key, d))) return false;
    const int64_t remainder = sixteenths - (int64_t{1} << d);
    if (remainder > 0) ++s_.report.shortenedNotes;
    return Rest(remainder);
  }

 private:
  void PushRest(int duration) {
    if (!Push(RestFields(duration))) restsBeyond_ = true;
  }
  bool Push(const ScoreFields& f) {
    if (static_cast<int>(s_.events.size()) >= ScoreEventStore::kCapacity) return false;
    s_.events.push_back(f);
    return true;
  }
  ImportedScore& s_;
  bool restsBeyond_ = false;
};

// The notes and rests of the melody on the grid, tied notes joined, one after
// the other from 0 without gaps (a gap is a rest).
std::vector<Item> GridItems(const MusicXmlMelody& melody, int* approximated) {
  std::vector<Item> items;
  bool tiedOn = false;
  for (const MelodyNote& n : melody.notes) {
    WholeFraction end = n.onset;
    end.Add(n.duration);
    if (!OnGrid(n.onset) || !OnGrid(end)) ++*approximated;
    Item item{Sixteenths(n.onset), Sixteenths(end), n.rest ? -1 : n.MidiNote()};
    const bool continues =
        tiedOn && !n.rest && !items.empty() && items.back().midiNote == item.midiNote && items.back().end == item.start;
    tiedOn = !n.rest && n.tieStart;
    if (continues) {
      items.back().end = item.end;
      continue;
    }
    const int64_t previousEnd = items.empty() ? 0 : items.back().end;
    item.start = std::max(item.start, previousEnd);  // rounding never makes two overlap
    if (item.end <= item.start) continue;            // nothing left of it on the grid
    if (item.start > previousEnd) items.push_back({previousEnd, item.start, -1});
    items.push_back(item);
  }
  const int64_t end = Sixteenths(melody.end);
  const int64_t last = items.empty() ? 0 : items.back().end;
  if (end > last) items.push_back({last, end, -1});
  return items;
}

// A value that crosses a barline is written as rests on both sides of it, the
// smaller ones last before it and the larger ones first after it. Runs of
// rests around each barline that add up to one of the five values are joined
// into that value again: of the fewest rests on both sides, the first that do.
std::vector<Item> JoinRestsAcrossBarlines(const std::vector<Item>& items, const std::vector<int64_t>& barlines) {
  // A value is split into at most a few rests on each side.
  constexpr size_t kMostPieces = 6;
  std::vector<Item> out;
  out.reserve(items.size());
  size_t bar = 0;
  for (size_t i = 0; i < items.size();) {
    while (bar < barlines.size() && barlines[bar] < items[i].start) ++bar;
    const bool atBarline = bar < barlines.size() && barlines[bar] == items[i].start;
    if (atBarline && items[i].midiNote < 0 && !out.empty() && out.back().midiNote < 0) {
      size_t before = 0;  // rests right before the barline
      while (before < std::min(out.size(), kMostPieces) && out[out.size() - 1 - before].midiNote < 0) ++before;
      size_t behind = 0;  // rests from it on
      while (behind < kMostPieces && i + behind < items.size() && items[i + behind].midiNote < 0) ++behind;
      bool joined = false;
      for (size_t total = 2; total <= before + behind && !joined; ++total) {
        for (size_t s = std::min(before, total - 1); s >= 1 && !joined; --s) {
          const size_t p = total - s;
          if (p > behind) break;
          const int64_t start = out[out.size() - s].start;
          const int64_t stop = items[i + p - 1].end;
          if (!IsOneValue(stop - start)) continue;
          out.resize(out.size() - s);
          out.push_back({start, stop, -1});
          i += p;
          joined = true;
        }
      }
      if (joined) continue;
    }
    out.push_back(items[i]);
    ++i;
  }
  return out;
}

}  // namespace

Result<ImportedScore> MapMelodyToScore(const MusicXmlMelody& melody) {
  ImportedScore result;
  ImportReport& report = result.report;
  report.format = ImportReport::Format::MusicXml;
  report.partName = melody.partName;
  report.droppedChordNotes = melody.chordNotes;
  report.graceNotes = melody.graceNotes;
  report.droppedVoiceNotes = melody.otherVoiceNotes;
  report.droppedParts = melody.otherParts;
  report.droppedLyrics = melody.lyrics;
  report.droppedHarmonies = melody.harmonies;

  std::vector<Item> items = GridItems(melody, &report.approximatedNotes);
  if (items.empty()) return Fail(QStringLiteral("il file MusicXML non contiene note"));
  std::vector<int64_t> barlines;
  for (const WholeFraction& start : melody.measureStarts)
    if (start.num > 0) barlines.push_back(Sixteenths(start));
  items = JoinRestsAcrossBarlines(items, barlines);

  ScoreSink sink(result);
  for (const Item& i : items) {
    const bool fits = i.midiNote < 0 ? sink.Rest(i.end - i.start) : sink.Note(i.midiNote, i.end - i.start);
    if (!fits) {
      return Fail(QStringLiteral("la melodia del file MusicXML richiede più di %1 eventi, "
                                 "più di quanti una partitura ne possa contenere")
                      .arg(ScoreEventStore::kCapacity));
    }
  }

  ImportedProperties& p = result.properties;
  p.title = melody.title;
  p.composer = melody.composer;
  p.instrument = melody.partName;
  p.timeNumerator = melody.timeBeats;
  p.timeDenominator = melody.timeBeatType;
  p.pickupSixteenths = static_cast<int>(Sixteenths(melody.pickup));
  p.keyFifths = melody.keyFifths;
  p.hasKey = melody.hasKey;
  p.quartersPerMinute = melody.quartersPerMinute;
  return result;
}

Result<ImportedScore> ImportMusicXml(const QByteArray& fileBytes) {
  QByteArray xml = fileBytes;
  if (IsZipArchive(fileBytes)) {
    Result<QByteArray> inner = MusicXmlFromArchive(fileBytes);
    if (!inner) return inner.failure();
    xml = inner.take();
  }
  const Result<MusicXmlMelody> melody = ReadMusicXml(xml);
  if (!melody) return melody.failure();
  return MapMelodyToScore(melody.value());
}

}  // namespace pentara
