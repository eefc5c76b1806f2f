// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/LilyPondMarks.h"

#include <algorithm>
#include <string>

#include "edit/ChordSymbol.h"
#include "interchange/LilyPondWriter.h"
#include "model/Spelling.h"

namespace pentara {

namespace {

// Turns the marks, lyrics and chord symbols of a score into LilyPond text. The lyrics and chords
// walk the measures' items, each a piece of an event, and look up the event's extras through the
// item's index, so the measures must come from the same event sequence. Lyrics are matched to
// notes by count, chords by duration. Both return an empty text when no event has any.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Indexed by duration, from the sixteenth at 0 to the whole note at 4.
const char* kDurations[] = {"16", "8", "4", "2", "1"};

QString PieceDuration(const NotePiece& piece) {
  QString d = QLatin1String(kDurations[std::clamp(piece.duration, 0, 4)]);
  if (piece.dotted) d += QLatin1Char('.');
  return d;
}

// A syllable as a lyric word: quoted, so that digits, spaces and signs stay text.
QString LyricWord(const std::string& text) {
  QString escaped = Utf8(text);
  escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
  return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// The chord-mode modifier that follows the root's duration; a major triad needs none.
const char* KindSuffix(ChordKind kind) {
  switch (kind) {
    case ChordKind::kMajor:
      return "";
    case ChordKind::kMinor:
      return ":m";
    case ChordKind::kDominant7:
      return ":7";
    case ChordKind::kMajor7:
      return ":maj7";
    case ChordKind::kMinor7:
      return ":m7";
    case ChordKind::kDiminished:
      return ":dim";
    case ChordKind::kHalfDiminished:
      return ":m7.5-";
    case ChordKind::kAugmented:
      return ":aug";
    case ChordKind::kSus2:
      return ":sus2";
    case ChordKind::kSus4:
      return ":sus4";
    case ChordKind::kSixth:
      return ":6";
    case ChordKind::kNinth:
      return ":9";
  }
  return "";
}

// LilyPond's default note names: step 0 is c, a sharp adds "is" and a flat "es", so step 3 raised
// is fis.
QString NoteName(int step, int alter) {
  QString name(QLatin1Char("cdefgab"[step % 7]));
  if (alter > 0) name += QLatin1String("is");
  if (alter < 0) name += QLatin1String("es");
  return name;
}

}  // namespace

// An event split into tied pieces gets its marks once: those of the attack on the first piece, the
// end of a slur on the last, so that the slur covers the whole tied note.
QString LilyPondPostEvents(const EventExtras& x, bool eventStart, bool eventEnd) {
  QString out;
  if (eventStart) {
    if (x.articulations & kStaccato) out += QLatin1String("-.");
    if (x.articulations & kAccent) out += QLatin1String("->");
    if (x.articulations & kTenuto) out += QLatin1String("--");
    if (x.articulations & kFermata) out += QLatin1String("\\fermata");
    // A dynamic ends a hairpin by itself in LilyPond, so the explicit end is written only when
    // none follows.
    if (x.hairpin == Hairpin::kEnd && x.dynamic == Dynamic::kNone) out += QLatin1String("\\!");
    // In the order of the Dynamic values, which serve as the index; the first, for none, adds
    // nothing.
    static const char* const kDynamics[] = {"", "\\pp", "\\p", "\\mp", "\\mf", "\\f", "\\ff"};
    out += QLatin1String(kDynamics[static_cast<int>(x.dynamic)]);
    if (x.hairpin == Hairpin::kCrescendo) out += QLatin1String("\\<");
    if (x.hairpin == Hairpin::kDiminuendo) out += QLatin1String("\\>");
    if (x.slurStart) out += QLatin1Char('(');
  }
  if (eventEnd && x.slurEnd) out += QLatin1Char(')');
  return out;
}

QString LilyPondLyrics(const EventSequence& events, const std::vector<Measure>& measures) {
  bool any = false;
  for (const EventRef& e : events) any |= !e.extras->lyric.empty();
  if (!any) return {};
  QString out;
  for (const Measure& m : measures) {
    for (const MeasureItem& item : m) {
      // One syllable or skip per sounding note; tied pieces and graces take none.
      if (item.key == 0 || item.event < 0 || !item.eventStart || item.piece.grace) continue;
      const EventExtras& x = *events[static_cast<size_t>(item.event)].extras;
      if (!out.isEmpty()) out += QLatin1Char(' ');
      if (x.lyric.empty()) {
        // In lyrics aligned to a melody a skip passes over one note whatever its length, so later
        // syllables stay under their notes: "Glo" -- \skip 1 "ria".
        out += QLatin1String("\\skip 1");
        continue;
      }
      out += LyricWord(x.lyric);
      // The hyphen joins this syllable to the next one, so the last syllable of a word gets none.
      if (x.syllabic == Syllabic::kBegin || x.syllabic == Syllabic::kMiddle) out += QLatin1String(" --");
      if (x.lyricExtend) out += QLatin1String(" __");
    }
  }
  return out;
}

QString LilyPondChords(const EventSequence& events, const std::vector<Measure>& measures) {
  bool any = false;
  for (const EventRef& e : events) any |= !e.extras->chord.empty();
  if (!any) return {};
  QString out;
  for (const Measure& m : measures) {
    for (const MeasureItem& item : m) {
      const NotePiece& piece = item.piece;
      // Grace notes take no time in the measure, so a spacer for them would push later chords out
      // of place.
      if (piece.grace) continue;
      // The braces also enclose spacers, since a triplet piece without a chord must still last two
      // thirds of its written value.
      if (piece.tupletStart) out += QLatin1String("\\tuplet 3/2 { ");
      QString symbol;
      if (item.event >= 0 && item.eventStart) {
        const Result<ChordSymbol> chord = ParseChordSymbol(events[static_cast<size_t>(item.event)].extras->chord);
        if (chord.ok()) {
          const ChordSymbol& c = chord.value();
          // The duration stands between root and modifier: C minor seventh over G on a dotted
          // quarter is c4.:m7/g.
          symbol = NoteName(c.rootStep, c.rootAlter) + PieceDuration(piece) + QLatin1String(KindSuffix(c.kind));
          if (c.hasBass) symbol += QLatin1Char('/') + NoteName(c.bassStep, c.bassAlter);
        }
      }
      // Later tied pieces, rests without a chord and symbols that do not parse become spacers of
      // the same length, which keeps the chord line in step with the notes.
      out += symbol.isEmpty() ? QLatin1Char('s') + PieceDuration(piece) : symbol;
      out += QLatin1Char(' ');
      if (piece.tupletStop) out += QLatin1String("} ");
    }
  }
  return out.trimmed();
}

}  // namespace pentara
