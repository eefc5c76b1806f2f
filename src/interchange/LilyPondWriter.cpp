// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/LilyPondWriter.h"

#include <array>
#include <cmath>
#include <vector>

#include "interchange/ExportedEvents.h"
#include "interchange/LilyPondMarks.h"
#include "interchange/MeasureLayout.h"
#include "model/MusicTables.h"
#include "model/TempoBeat.h"

namespace pentara {

namespace {

// Durations by written duration + 2 (sixty-fourth .. whole).
constexpr std::array<const char*, 7> kDurations = {"64", "32", "16", "8", "4", "2", "1"};
// Major keys by fifths + 7.
constexpr std::array<const char*, 15> kKeyTonics = {"ces", "ges", "des", "aes", "ees", "bes", "f",  "c",
                                                    "g",   "d",   "a",   "e",   "b",   "fis", "cis"};

// A LilyPond string: backslash and double quote escaped, control characters
// (a file name can hold any) turned into spaces.
QString QuotedString(const QString& text) {
  QString out = QStringLiteral("\"");
  for (const QChar c : text) {
    if (c == QLatin1Char('\\') || c == QLatin1Char('"')) out += QLatin1Char('\\');
    out += c.unicode() < 0x20 ? QLatin1Char(' ') : c;
  }
  out += QLatin1Char('"');
  return out;
}

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QLatin1String Duration(const NotePiece& piece) {
  static constexpr std::array<const char*, 7> kDotted = {"64.", "32.", "16.", "8.", "4.", "2.", "1."};
  return QLatin1String((piece.dotted ? kDotted : kDurations)[static_cast<size_t>(piece.duration + 2)]);
}

// A length as a LilyPond duration: one value when it is one, else a whole
// note scaled ("1*5/8").
QString LengthDuration(Fraction length) {
  const std::vector<NotePiece> pieces = FewestPieces(length, false);
  if (pieces.size() == 1 && !pieces[0].triplet) return Duration(pieces[0]);
  return QStringLiteral("1*%1/%2").arg(length.num()).arg(length.den());
}

// The repeats of the score as measure ranges: the repeated body, then the
// first and second endings (empty when there are none).
struct RepeatSpan {
  size_t start = 0;
  size_t bodyEnd = 0;  // one past the body's last measure
  size_t firstEnd = 0;
  size_t secondEnd = 0;
};

std::vector<RepeatSpan> FindRepeats(const std::vector<Measure>& measures) {
  std::vector<RepeatSpan> spans;
  size_t floor = 0;  // an end-repeat without a start goes back to here
  size_t lastStart = measures.size();
  size_t firstStart = measures.size();
  for (size_t k = 0; k < measures.size(); ++k) {
    const Measure& m = measures[k];
    if (m.repeatStart) lastStart = k;
    if (m.ending == 1 && m.endingStart) firstStart = k;
    const bool endsFirst = m.ending == 1 && m.endingStop;
    if (!(endsFirst || (m.repeatEnd && m.ending == 0))) continue;
    RepeatSpan span;
    span.start = lastStart < measures.size() && lastStart >= floor ? lastStart : floor;
    if (endsFirst && firstStart < measures.size() && firstStart >= span.start) {
      span.bodyEnd = firstStart;
      span.firstEnd = k + 1;
      size_t e = k + 1;
      while (e < measures.size() && measures[e].ending == 2) ++e;
      span.secondEnd = e;
      k = e - 1;
    } else {
      span.bodyEnd = span.firstEnd = span.secondEnd = k + 1;
    }
    spans.push_back(span);
    floor = span.secondEnd;
    lastStart = firstStart = measures.size();
  }
  return spans;
}

class MusicText {
 public:
  MusicText(QString& out, const EventSequence& events) : out_(out), events_(events) {}

  void Line(const QString& text) { out_ += Indent() + text + QLatin1Char('\n'); }
  void Open(const QString& text) {
    Line(text);
    ++depth_;
  }
  void Close(const QString& text = QStringLiteral("}")) {
    --depth_;
    Line(text);
  }

  // One measure on a line; a bar check after it unless the bar goes on in
  // the next measure (a bar split by a repeat sign or an ending).
  void WriteMeasure(const Measure& measure, bool barGoesOn) {
    QString& line = line_;
    line.clear();
    line.append(QString(2 * depth_, QLatin1Char(' ')));
    for (const MeasureItem& item : measure) {
      const NotePiece& piece = item.piece;
      if (piece.tupletStart) line += QLatin1String("\\tuplet 3/2 { ");
      if (piece.grace) line += QLatin1String("\\acciaccatura ");
      if (item.key == 0)
        line += QLatin1Char('r');
      else
        line += PitchName(item.key, *events_[static_cast<size_t>(item.event)].extras);
      line += Duration(piece);
      if (piece.tieStart) line += QLatin1Char('~');
      if (item.event >= 0)
        line += LilyPondPostEvents(*events_[static_cast<size_t>(item.event)].extras, item.eventStart, item.eventEnd);
      line += QLatin1Char(' ');
      if (piece.tupletStop) line += QLatin1String("} ");
    }
    if (!barGoesOn) line += QLatin1Char('|');
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    out_ += line;
    out_ += QLatin1Char('\n');
  }

 private:
  // Names are made once per key and spelling: a score has only a few dozen.
  const QString& PitchName(int key, const EventExtras& extras) {
    const int alter = WrittenAlter(key, extras);
    QString& name = names_[static_cast<size_t>(key) * 5 + static_cast<size_t>(alter + 2)];
    if (name.isEmpty()) name = LilyPondPitch(SpellKey(key, alter));
    return name;
  }

  QString Indent() const { return QString(2 * depth_, QLatin1Char(' ')); }
  QString& out_;
  const EventSequence& events_;
  int depth_ = 1;
  QString line_;
  std::array<QString, (kKeyCount + 1) * 5> names_;
};

// Quarters a minute for the MIDI block; LilyPond wants a whole number, so a
// tempo of half quarters is given in eighths (320 ms per quarter, 187.5
// quarters a minute, is 375 eighths).
QString MidiTempo(double quarterBpm) {
  const double eighths = quarterBpm * 2;
  if (std::round(quarterBpm) == quarterBpm) return QStringLiteral("4 = %1").arg(static_cast<long>(quarterBpm));
  if (std::round(eighths) == eighths) return QStringLiteral("8 = %1").arg(static_cast<long>(eighths));
  return QStringLiteral("4 = %1").arg(static_cast<long>(std::lround(quarterBpm)));
}

// The printed mark: in the beat of the metre (a dotted quarter in 6/8) when
// that gives a whole number, which is all LilyPond takes, else as for the MIDI block.
QString TempoMark(const ScoreProperties& properties) {
  const TempoBeat beat = BeatOfTempo(properties);
  if (beat.dotted && std::round(beat.perMinute) == beat.perMinute)
    return QStringLiteral("4. = %1").arg(static_cast<long>(beat.perMinute));
  return MidiTempo(properties.tempo);
}

}  // namespace

QString LilyPondPitch(const Pitch& pitch) {
  QString name(QLatin1Char(static_cast<char>(pitch.StepLetter() - 'A' + 'a')));
  for (int a = 0; a < pitch.alter; ++a) name += QLatin1String("is");
  for (int a = 0; a > pitch.alter; --a) name += QLatin1String("es");
  // "c" is the octave below middle C; each "'" raises by one, each "," lowers.
  for (int o = 3; o < pitch.octave; ++o) name += QLatin1Char('\'');
  for (int o = pitch.octave; o < 3; ++o) name += QLatin1Char(',');
  return name;
}

QByteArray WriteLilyPond(const ScoreEventStore& store, const QString& title) {
  const ScoreProperties& properties = store.Properties;
  const ExportedEvents exported(store);
  const EventSequence& events = exported.Sequence();
  const std::vector<Measure> measures = LayOutMeasures(events, properties);
  const Metre metre = WrittenMetre(properties);
  const QString workTitle = properties.title.empty() ? title : Utf8(properties.title);
  QString out;
  out.reserve(static_cast<qsizetype>(measures.size()) * 64 + 512);
  out += QLatin1String("\\version \"2.24.0\"\n\n");
  out += QLatin1String("\\header {\n");
  if (!workTitle.isEmpty()) out += QLatin1String("  title = ") + QuotedString(workTitle) + QLatin1Char('\n');
  if (!properties.composer.empty())
    out += QLatin1String("  composer = ") + QuotedString(Utf8(properties.composer)) + QLatin1Char('\n');
  out += QLatin1String("  tagline = ##f\n}\n\n");
  out += QLatin1String("melody = {\n  \\clef treble\n");
  if (properties.keyFifths != 0 && properties.keyFifths >= -7 && properties.keyFifths <= 7)
    out += QStringLiteral("  \\key %1 \\major\n")
               .arg(QLatin1String(kKeyTonics[static_cast<size_t>(properties.keyFifths + 7)]));
  out += QStringLiteral("  \\time %1/%2\n").arg(metre.beats).arg(metre.beatUnit);
  // A stated tempo is printed as a metronome mark, as the editor's page shows it.
  if (properties.tempo != kDefaultQuarterBpm)
    out += QLatin1String("  \\tempo ") + TempoMark(properties) + QLatin1Char('\n');
  if (!measures.empty() && measures.front().number == 0)
    out += QLatin1String("  \\partial ") + LengthDuration(measures.front().length) + QLatin1Char('\n');

  MusicText music(out, events);
  const std::vector<RepeatSpan> repeats = FindRepeats(measures);
  size_t next = 0;  // the next span of `repeats`
  const Fraction pickup = measures.front().number == 0 ? measures.front().length : Fraction(0);
  Fraction now;
  bool endsInRepeat = false;
  for (size_t k = 0; k < measures.size(); ++k) {
    // A bar check where a bar line falls: not inside a bar split by a repeat
    // sign or an ending, nor after a last bar that is short by the pickup.
    now += measures[k].length;
    const Fraction intoBars = (now - pickup) / metre.BarLength();
    const bool barGoesOn = intoBars.den() != 1;
    const RepeatSpan* span = next < repeats.size() ? &repeats[next] : nullptr;
    if (span && k == span->start) music.Open(QStringLiteral("\\repeat volta 2 {"));
    if (span && span->bodyEnd < span->firstEnd && k == span->bodyEnd) {
      music.Open(QStringLiteral("\\alternative {"));
      music.Open(QStringLiteral("{"));
    }
    if (span && span->firstEnd < span->secondEnd && k == span->firstEnd) music.Open(QStringLiteral("{"));
    music.WriteMeasure(measures[k], barGoesOn);
    endsInRepeat = false;
    if (!span) continue;
    if (k + 1 == span->bodyEnd) {
      music.Close();
      endsInRepeat = span->bodyEnd == span->secondEnd;
    }
    if (span->bodyEnd < span->firstEnd && k + 1 == span->firstEnd) music.Close();
    if (span->firstEnd < span->secondEnd && k + 1 == span->secondEnd) music.Close();
    if (span->bodyEnd < span->firstEnd && k + 1 == span->secondEnd) music.Close();
    if (k + 1 == span->secondEnd) ++next;
  }
  // A repeat at the very end draws its own closing sign.
  if (!endsInRepeat) out += QLatin1String("  \\bar \"|.\"\n");
  out += QLatin1String("}\n\n");
  const QString midi = QLatin1String("  \\midi { \\tempo ") + MidiTempo(properties.tempo) + QLatin1String(" }\n");
  const QString lyrics = LilyPondLyrics(events, measures);
  const QString chords = LilyPondChords(events, measures);
  out += QLatin1String("\\score {\n");
  if (!chords.isEmpty() || !lyrics.isEmpty()) out += QLatin1String("  <<\n");
  if (!chords.isEmpty()) out += QLatin1String("  \\new ChordNames \\chordmode { ") + chords + QLatin1String(" }\n");
  out += QLatin1String("  \\new Staff \\with { instrumentName = \"Melodia\" } \\melody\n");
  if (!lyrics.isEmpty())
    out += QLatin1String("  \\addlyrics { \\set ignoreMelismata = ##t ") + lyrics + QLatin1String(" }\n");
  if (!chords.isEmpty() || !lyrics.isEmpty()) out += QLatin1String("  >>\n");
  out += QLatin1String("  \\layout { }\n");
  if (repeats.empty()) {
    out += midi + QLatin1String("}\n");
  } else {
    // LilyPond plays a repeat once as written; a score of its own plays it out.
    out += QLatin1String("}\n\n\\score {\n  \\unfoldRepeats \\new Staff \\melody\n") + midi + QLatin1String("}\n");
  }
  return out.toUtf8();
}

}  // namespace pentara
