// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MusicXmlMarks.h"

#include <functional>
#include <string>

#include "edit/ChordSymbol.h"

namespace pentara {

namespace {

// Turns the marks of one event into MusicXML through a stream writer the caller owns, in three
// separate writes: what stands before the note, what goes inside its notations, and its lyric. The
// two Has functions answer beforehand whether there is anything to write. When an event is written
// as several pieces, the eventStart and eventEnd flags decide which piece carries which mark. No
// state is kept between calls, so the order of the output rests on the caller.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Gives the MusicXML kind value. The switch has no default, so a compiler can warn about a new
// enumerator; a value outside the enum falls through to major.
const char* KindName(ChordKind kind) {
  switch (kind) {
    case ChordKind::kMajor:
      return "major";
    case ChordKind::kMinor:
      return "minor";
    case ChordKind::kDominant7:
      return "dominant";
    case ChordKind::kMajor7:
      return "major-seventh";
    case ChordKind::kMinor7:
      return "minor-seventh";
    case ChordKind::kDiminished:
      return "diminished";
    case ChordKind::kHalfDiminished:
      return "half-diminished";
    case ChordKind::kAugmented:
      return "augmented";
    case ChordKind::kSus2:
      return "suspended-second";
    case ChordKind::kSus4:
      return "suspended-fourth";
    case ChordKind::kSixth:
      return "major-sixth";
    case ChordKind::kNinth:
      return "dominant-ninth";
  }
  return "major";
}

// Steps count from C = 0, so 3 gives F and 7 wraps to C. The step must not be negative, as the
// remainder would then index before the string.
QString StepLetter(int step) { return QString(QLatin1Char("CDEFGAB"[step % 7])); }

// The schema fixes the order root, kind, bass. A chord with rootStep 3, rootAlter 1 and kMinor7
// gives step F, alter 1, kind minor-seventh; an alteration of 0 is left out.
void WriteHarmony(QXmlStreamWriter& xml, const ChordSymbol& chord) {
  xml.writeStartElement(QStringLiteral("harmony"));
  xml.writeStartElement(QStringLiteral("root"));
  xml.writeTextElement(QStringLiteral("root-step"), StepLetter(chord.rootStep));
  if (chord.rootAlter != 0) xml.writeTextElement(QStringLiteral("root-alter"), QString::number(chord.rootAlter));
  xml.writeEndElement();
  xml.writeTextElement(QStringLiteral("kind"), QLatin1String(KindName(chord.kind)));
  if (chord.hasBass) {
    xml.writeStartElement(QStringLiteral("bass"));
    xml.writeTextElement(QStringLiteral("bass-step"), StepLetter(chord.bassStep));
    if (chord.bassAlter != 0) xml.writeTextElement(QStringLiteral("bass-alter"), QString::number(chord.bassAlter));
    xml.writeEndElement();
  }
  xml.writeEndElement();
}

// The mark's letters as a NUL-terminated name for the writer; null for none.
const char* DynamicName(Dynamic d) { return d == Dynamic::kNone ? nullptr : DynamicText(d).data(); }

// Null means no wedge, which WriteMarksBefore uses as a test.
const char* WedgeType(Hairpin h) {
  switch (h) {
    case Hairpin::kCrescendo:
      return "crescendo";
    case Hairpin::kDiminuendo:
      return "diminuendo";
    case Hairpin::kEnd:
      return "stop";
    case Hairpin::kNone:
      break;
  }
  return nullptr;
}

const char* SyllabicName(Syllabic s) {
  switch (s) {
    case Syllabic::kBegin:
      return "begin";
    case Syllabic::kMiddle:
      return "middle";
    case Syllabic::kEnd:
      return "end";
    case Syllabic::kSingle:
      break;
  }
  return "single";
}

}  // namespace

// The syllabic and the extender do not count by themselves, since WriteLyric writes nothing
// without lyric text.
bool HasMarks(const EventExtras& x) {
  return x.slurStart || x.slurEnd || x.articulations != 0 || x.dynamic != Dynamic::kNone ||
         x.hairpin != Hairpin::kNone || !x.chord.empty() || !x.lyric.empty();
}

// Mirrors the conditions in WriteNotationMarks and must change with them, or the caller could open
// an empty notations element or drop a mark. The middle piece of three has both flags false and
// gets none.
bool HasNotationMarks(const EventExtras& x, bool eventStart, bool eventEnd) {
  return (eventStart && (x.slurStart || x.articulations != 0)) || (eventEnd && x.slurEnd);
}

void WriteMarksBefore(QXmlStreamWriter& xml, QIODevice& device, const EventExtras& x) {
  // The empty text makes the writer finish a start tag it still holds open, so that the raw line
  // break lands after it. The device must be the one the writer writes to.
  const auto newLine = [&] {
    xml.writeCharacters(QString());
    device.write("\n      ");
  };
  if (!x.chord.empty()) {
    const Result<ChordSymbol> chord = ParseChordSymbol(x.chord);
    if (chord.ok()) {
      newLine();
      WriteHarmony(xml, chord.value());
    }
  }
  // A hairpin's end stands before the mark that may come with it.
  if (x.hairpin == Hairpin::kEnd || DynamicName(x.dynamic) || WedgeType(x.hairpin)) {
    // Wraps each mark in a direction of its own; the callback writes only the innermost element.
    const auto direction = [&](const std::function<void()>& type) {
      newLine();
      xml.writeStartElement(QStringLiteral("direction"));
      xml.writeAttribute(QStringLiteral("placement"), QStringLiteral("below"));
      xml.writeStartElement(QStringLiteral("direction-type"));
      type();
      xml.writeEndElement();
      xml.writeEndElement();
    };
    const auto wedge = [&](const char* type) {
      direction([&] {
        xml.writeEmptyElement(QStringLiteral("wedge"));
        xml.writeAttribute(QStringLiteral("type"), QLatin1String(type));
      });
    };
    if (x.hairpin == Hairpin::kEnd) wedge("stop");
    if (const char* name = DynamicName(x.dynamic)) {
      direction([&] {
        xml.writeStartElement(QStringLiteral("dynamics"));
        xml.writeEmptyElement(QLatin1String(name));
        xml.writeEndElement();
      });
    }
    // WedgeType also answers for kEnd, so the test names the two openings; otherwise the stop
    // written above would appear twice.
    if (x.hairpin == Hairpin::kCrescendo || x.hairpin == Hairpin::kDiminuendo) wedge(WedgeType(x.hairpin));
  }
}

void WriteNotationMarks(QXmlStreamWriter& xml, const EventExtras& x, bool eventStart, bool eventEnd) {
  // Comes before the eventStart return because the last piece of a split event ends the slur
  // without being its start. Stop goes before start, so a note between two slurs closes one and
  // then opens the next.
  if (eventEnd && x.slurEnd) {
    xml.writeEmptyElement(QStringLiteral("slur"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("stop"));
    xml.writeAttribute(QStringLiteral("number"), QStringLiteral("1"));
  }
  if (!eventStart) return;
  if (x.slurStart) {
    xml.writeEmptyElement(QStringLiteral("slur"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("start"));
    xml.writeAttribute(QStringLiteral("number"), QStringLiteral("1"));
  }
  const uint8_t a = x.articulations;
  // The wrapper needs one of these three bits: a fermata is its sibling, not its child, and alone
  // must not leave an empty articulations element.
  if (a & (kStaccato | kAccent | kTenuto)) {
    xml.writeStartElement(QStringLiteral("articulations"));
    if (a & kAccent) xml.writeEmptyElement(QStringLiteral("accent"));
    if (a & kStaccato) xml.writeEmptyElement(QStringLiteral("staccato"));
    if (a & kTenuto) xml.writeEmptyElement(QStringLiteral("tenuto"));
    xml.writeEndElement();
  }
  if (a & kFermata) {
    xml.writeEmptyElement(QStringLiteral("fermata"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("upright"));
  }
}

void WriteLyric(QXmlStreamWriter& xml, const EventExtras& x) {
  if (x.lyric.empty()) return;
  xml.writeStartElement(QStringLiteral("lyric"));
  xml.writeAttribute(QStringLiteral("number"), QStringLiteral("1"));
  xml.writeTextElement(QStringLiteral("syllabic"), QLatin1String(SyllabicName(x.syllabic)));
  xml.writeTextElement(QStringLiteral("text"), Utf8(x.lyric));
  if (x.lyricExtend) xml.writeEmptyElement(QStringLiteral("extend"));
  xml.writeEndElement();
}

}  // namespace pentara
