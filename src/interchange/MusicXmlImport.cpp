// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MusicXmlImport.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <optional>

#include "interchange/MelodyReduction.h"
#include "interchange/MusicXmlArchive.h"
#include "interchange/MusicXmlForm.h"
#include "interchange/MusicXmlReader.h"
#include "model/MusicTables.h"
#include "model/NoteValue.h"
#include "model/ScoreEventStore.h"
#include "model/Spelling.h"

namespace pentara {

namespace {

Fraction ToFraction(const WholeFraction& f) { return Fraction(f.num, f.den); }

// A value the score writes as one event.
struct Value {
  int duration = 0;
  EventExtras extras;  // dots and tuplet only
  Fraction length;
};

// Every value of one event, longest first: plain, dotted, and triplet members.
const std::vector<Value>& AllValues() {
  static const std::vector<Value> values = [] {
    std::vector<Value> v;
    for (int d = kDurationCount - 1; d >= 0; --d)
      for (int dots = 1; dots >= 0; --dots)
        for (int tuplet : {0, 3}) {
          if (dots > 0 && tuplet > 0) continue;  // a dotted triplet member is the plain value
          EventExtras e;
          e.dots = static_cast<int8_t>(dots);
          e.tuplet = static_cast<int8_t>(tuplet);
          v.push_back({d, e, EventLength(d, e)});
        }
    std::stable_sort(v.begin(), v.end(), [](const Value& a, const Value& b) { return b.length < a.length; });
    return v;
  }();
  return values;
}

std::optional<Value> OneValue(Fraction length) {
  for (const Value& v : AllValues())
    if (v.length == length) return v;
  return std::nullopt;
}

// Values that add up to `length` exactly, longest first, plain and dotted ones
// before triplets; none when they cannot.
std::vector<Value> ValuesFor(Fraction length) {
  std::vector<Value> out;
  if (const std::optional<Value> one = OneValue(length)) return {*one};
  for (bool triplets : {false, true}) {
    out.clear();
    Fraction left = length;
    // Whole notes first, as many as fit (one more than a score holds at most).
    const int64_t wholes = std::min<int64_t>(left.num() / left.den(), ScoreEventStore::kCapacity + 1);
    for (int64_t i = 0; i < wholes; ++i) out.push_back(*OneValue(Fraction(1)));
    if (wholes > ScoreEventStore::kCapacity) return out;  // more than the score takes anyway
    left -= Fraction(std::max<int64_t>(wholes, 0));
    for (const Value& v : AllValues()) {
      if (!triplets && v.extras.tuplet) continue;
      while (Fraction(0) < left && !(left < v.length)) {
        out.push_back(v);
        left -= v.length;
      }
    }
    if (left.IsZero()) return out;
  }
  return {};
}

// A stretch of the melody: a note (tied pieces joined) or a rest.
struct Span {
  Fraction start;
  Fraction length;
  int midiNote = -1;  // -1 for a rest
  const MelodyNote* note = nullptr;
  std::vector<Fraction> pieces;           // the tied notes it joins
  std::vector<const MelodyNote*> graces;  // grace notes before the note
  bool slurEndsOnTiedPiece = false;       // a slur ends on a tied note after the first
  bool slurStartsOnTiedPiece = false;     // one begins there
  uint8_t restArticulations = 0;          // of the file's rest: a fermata over it
};

std::vector<Span> Spans(const MusicXmlMelody& melody, int* lostGraceNotes) {
  std::vector<Span> spans;
  Fraction cursor;
  bool tiedOn = false;
  std::vector<const MelodyNote*> graces;  // waiting for the note they come before
  for (const MelodyNote& n : melody.notes) {
    if (n.grace) {
      graces.push_back(&n);
      continue;
    }
    const Fraction onset = ToFraction(n.onset);
    Fraction length = ToFraction(n.duration);
    if (onset < cursor) length = onset + length - cursor;  // what a backup made overlap
    if (!(Fraction(0) < length)) continue;
    const Fraction start = std::max(onset, cursor);
    if (cursor < start) spans.push_back({cursor, start - cursor, -1, nullptr, {}, {}});
    const int midi = n.rest ? -1 : n.MidiNote();
    if (tiedOn && midi >= 0 && graces.empty() && !spans.empty() && spans.back().midiNote == midi &&
        spans.back().start + spans.back().length == start) {
      spans.back().length += length;
      spans.back().pieces.push_back(length);
      if (n.marks.slurEnd) spans.back().slurEndsOnTiedPiece = true;
      if (n.marks.slurStart) spans.back().slurStartsOnTiedPiece = true;
    } else {
      spans.push_back({start, length, midi, n.rest ? nullptr : &n, {length}, {}});
      if (n.rest) spans.back().restArticulations = n.marks.articulations;
      if (midi >= 0) {
        spans.back().graces = std::move(graces);
        graces.clear();  // taken by the note; what is left below was before a rest
      }
    }
    *lostGraceNotes += static_cast<int>(graces.size());  // before a rest
    graces.clear();
    tiedOn = midi >= 0 && n.tieStart;
    cursor = start + length;
  }
  *lostGraceNotes += static_cast<int>(graces.size());  // at the end
  const Fraction end = ToFraction(melody.end);
  if (cursor < end) spans.push_back({cursor, end - cursor, -1, nullptr, {}, {}});
  return spans;
}

// One of the five plain values.
bool IsPlainValue(Fraction length) {
  for (int d = 0; d < kDurationCount; ++d)
    if (length == PlainLength(d)) return true;
  return false;
}

// A value that crosses a barline is written as rests on both sides of it, the
// smaller ones last before it and the larger ones first after it. Rests around
// each barline that add up to one plain value are joined into it again: of the
// fewest rests on both sides, the first that do.
std::vector<Span> JoinRestsAcrossBarlines(const std::vector<Span>& spans, const std::vector<Fraction>& barlines) {
  constexpr size_t kMostPieces = 6;
  std::vector<Span> out;
  out.reserve(spans.size());
  size_t bar = 0;
  for (size_t i = 0; i < spans.size();) {
    while (bar < barlines.size() && barlines[bar] < spans[i].start) ++bar;
    const bool atBarline = bar < barlines.size() && barlines[bar] == spans[i].start;
    if (atBarline && spans[i].midiNote < 0 && !out.empty() && out.back().midiNote < 0) {
      size_t before = 0;
      while (before < std::min(out.size(), kMostPieces) && out[out.size() - 1 - before].midiNote < 0) ++before;
      size_t behind = 0;
      while (behind < kMostPieces && i + behind < spans.size() && spans[i + behind].midiNote < 0) ++behind;
      bool joined = false;
      for (size_t total = 2; total <= before + behind && !joined; ++total) {
        for (size_t s = std::min(before, total - 1); s >= 1 && !joined; --s) {
          const size_t p = total - s;
          if (p > behind) break;
          const Fraction start = out[out.size() - s].start;
          const Fraction stop = spans[i + p - 1].start + spans[i + p - 1].length;
          if (!IsPlainValue(stop - start)) continue;
          out.resize(out.size() - s);
          out.push_back({start, stop - start, -1, nullptr, {}, {}});
          i += p;
          joined = true;
        }
      }
      if (joined) continue;
    }
    out.push_back(spans[i]);
    ++i;
  }
  return out;
}

// The sixteenth nearest to a time, halves up.
Fraction OnSixteenths(Fraction f) { return Fraction(f.Scaled(16), 16); }

// The marks of expression of a note of the file onto its event.
void CopyMarks(const EventExtras& marks, EventExtras& to) {
  to.slurStart = marks.slurStart;
  to.slurEnd = marks.slurEnd;
  to.articulations = marks.articulations;
  to.dynamic = marks.dynamic;
  to.hairpin = marks.hairpin;
}

class ScoreSink {
 public:
  explicit ScoreSink(ImportedScore& s) : s_(s) {}

  // A grace note before the next note, of the value its type names (an eighth
  // when it names none).
  bool Grace(const MelodyNote& n) {
    if (restsBeyond_) return false;
    int key = 0;
    EventExtras extras = Spelling(n, &key);
    CopyMarks(n.marks, extras);
    extras.grace = true;
    int duration = 1;
    static const char* const kTypes[] = {"16th", "eighth", "quarter", "half", "whole"};
    for (int d = 0; d < kDurationCount; ++d)
      if (n.type == QLatin1String(kTypes[d])) duration = d;
    if (n.type == QLatin1String("32nd") || n.type == QLatin1String("64th")) duration = 0;
    ScoreFields f = NoteFields(key, duration);
    f.extras = extras;
    return Push(f);
  }

  // A note of `values` tied together; false when the score is full.
  // A slur that ends or begins on a tied piece after the first ends or begins on the last value.
  bool Note(int midiNote, const MelodyNote* spelledAs, const std::vector<Value>& values, bool slurEndsLater,
            bool slurStartsLater) {
    if (restsBeyond_) return false;
    int key = 0;
    EventExtras spelling;
    if (spelledAs) {
      spelling = Spelling(*spelledAs, &key);
    } else {
      bool moved = false;
      key = KeyForMidiNote(midiNote, &moved);
      if (moved) ++s_.report.movedNotes;
    }
    EventExtras first = spelling;  // the lyric goes under the first of tied notes
    first.lyric.clear();
    if (spelledAs && !spelledAs->lyric.isEmpty()) {
      first.lyric = spelledAs->lyric.toStdString();
      first.lyricExtend = spelledAs->lyricExtend;
      const QString& s = spelledAs->syllabic;
      first.syllabic = s == QLatin1String("begin")    ? Syllabic::kBegin
                       : s == QLatin1String("middle") ? Syllabic::kMiddle
                       : s == QLatin1String("end")    ? Syllabic::kEnd
                                                      : Syllabic::kSingle;
    }
    if (spelledAs) first.chord = spelledAs->chord.toStdString();  // the chord symbol over the first
    if (spelledAs) CopyMarks(spelledAs->marks, first);
    for (size_t i = 0; i < values.size(); ++i) {
      ScoreFields f = NoteFields(key, values[i].duration);
      f.extras = i == 0 ? first : spelling;
      f.extras.dots = values[i].extras.dots;
      f.extras.tuplet = values[i].extras.tuplet;
      f.extras.tieToNext = i + 1 < values.size();
      if (slurEndsLater && i + 1 == values.size()) f.extras.slurEnd = true;
      if (slurStartsLater && i + 1 == values.size()) f.extras.slurStart = true;
      if (!Push(f)) return false;
    }
    return true;
  }
  // Rests beyond the score's capacity are silence at its end (those that fill
  // the last bar of a full score) as long as no note follows.
  void Rests(const std::vector<Value>& values, uint8_t articulations) {
    for (const Value& v : values) {
      ScoreFields f = RestFields(v.duration);
      if (&v == &values.front()) f.extras.articulations = articulations;
      f.extras.dots = v.extras.dots;
      f.extras.tuplet = v.extras.tuplet;
      if (!Push(f)) restsBeyond_ = true;
    }
  }

 private:
  // The key of a note, moved by octaves into F3..E6 (and counted), and its
  // spelling where it is not the key's own.
  EventExtras Spelling(const MelodyNote& n, int* key) {
    bool moved = false;
    *key = KeyForMidiNote(n.MidiNote(), &moved);
    if (moved) ++s_.report.movedNotes;
    EventExtras spelling;
    const int alter = static_cast<int>(std::lround(n.alter));
    if (alter >= -1 && alter <= 1 && CanSpell(*key, alter) && alter != UnspelledAlter(*key)) {
      spelling.spelled = true;
      spelling.alter = static_cast<int8_t>(alter);
    }
    return spelling;
  }

  bool Push(const ScoreFields& f) {
    if (static_cast<int>(s_.events.size()) >= ScoreEventStore::kCapacity) return false;
    s_.events.push_back(f);
    return true;
  }
  ImportedScore& s_;
  bool restsBeyond_ = false;
};

Metre MetreOf(const MusicXmlMelody& melody) {
  for (const Metre& m : kOfferedMetres)
    if (m.beats == melody.timeBeats && m.beatUnit == melody.timeBeatType) return m;
  return {};
}

}  // namespace

Result<ImportedScore> MapMelodyToScore(const MusicXmlMelody& melody) {
  ImportedScore result;
  ImportReport& report = result.report;
  report.format = ImportReport::Format::MusicXml;
  report.partName = melody.partName;
  report.droppedChordNotes = melody.chordNotes;
  report.droppedVoiceNotes = melody.otherVoiceNotes;
  report.droppedParts = melody.otherParts;
  report.droppedLyrics = melody.lyrics;
  report.droppedHarmonies = melody.harmonies;
  report.droppedArticulations = melody.marks.articulations;
  report.droppedOrnaments = melody.marks.ornaments;
  report.droppedDynamics = melody.marks.dynamics;
  report.droppedMarks = melody.marks.others;
  report.droppedSlurs = melody.marks.slurs;

  std::vector<Span> spans = Spans(melody, &report.graceNotes);
  if (spans.empty()) return Fail(QCoreApplication::translate("MusicXmlImport", "il file MusicXML non contiene note"));
  std::vector<Fraction> barlines;
  for (const WholeFraction& start : melody.measureStarts)
    if (start.num > 0) barlines.push_back(ToFraction(start));
  spans = JoinRestsAcrossBarlines(spans, barlines);

  ScoreSink sink(result);
  Fraction written;  // where the events written so far end
  for (const Span& s : spans) {
    const Fraction end = s.start + s.length;
    std::vector<Value> values;
    if (written == s.start) {
      values = ValuesFor(s.length);
      // Tied notes that no one value joins keep the values they were written with.
      if (values.size() > 1 && s.pieces.size() > 1) {
        std::vector<Value> pieces;
        for (const Fraction& p : s.pieces) {
          const std::vector<Value> v = ValuesFor(p);
          pieces.insert(pieces.end(), v.begin(), v.end());
          if (v.empty()) pieces.clear();
          if (v.empty()) break;
        }
        if (!pieces.empty() && pieces.size() <= values.size()) values = pieces;
      }
    }
    if (values.empty()) {
      // Onto the sixteenth grid: the end rounded. What is left of nothing (a
      // note of a quintuplet that rounds into its neighbours) is left out.
      const Fraction to = OnSixteenths(end);
      if (s.midiNote >= 0) ++report.approximatedNotes;
      if (written < to) values = ValuesFor(to - written);
      if (values.empty() && written < to) values = ValuesFor(to - OnSixteenths(written));
      if (values.empty()) {
        report.graceNotes += static_cast<int>(s.graces.size());
        continue;
      }
    }
    for (const Value& v : values) written += v.length;
    bool fits = true;
    for (const MelodyNote* g : s.graces) fits = fits && sink.Grace(*g);
    if (s.midiNote < 0) {
      sink.Rests(values, s.restArticulations);
    } else if (!fits || !sink.Note(s.midiNote, s.note, values, s.slurEndsOnTiedPiece, s.slurStartsOnTiedPiece)) {
      return Fail(QCoreApplication::translate("MusicXmlImport",
                                              "la melodia del file MusicXML richiede più di %1 eventi, "
                                              "più di quanti una partitura ne possa contenere")
                      .arg(ScoreEventStore::kCapacity));
    }
  }

  ScoreProperties& p = result.properties;
  p.metre = MetreOf(melody);
  if (!p.metre.IsNone() && melody.pickup.num > 0) {
    const Fraction pickup = ToFraction(melody.pickup);
    if (pickup < p.metre.BarLength()) p.pickup = pickup;
  }
  if (melody.hasKey) p.keyFifths = melody.keyFifths;
  p.title = melody.title.toStdString();
  p.composer = melody.composer.toStdString();
  if (melody.quartersPerMinute > 0) p.tempo = std::clamp(melody.quartersPerMinute, 30.0, 300.0);
  if (melody.program >= 0) p.program = melody.program;
  if (melody.timeBeats > 0 && p.metre.IsNone())
    report.unshownMetre = QStringLiteral("%1/%2").arg(melody.timeBeats).arg(melody.timeBeatType);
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
  Result<ImportedScore> score = MapMelodyToScore(melody.value());
  if (score) PlaceMusicXmlForm(ReadMusicXmlForm(xml), melody.value(), score.value());
  return score;
}

}  // namespace pentara
