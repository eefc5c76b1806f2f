#include "interchange/MusicXmlWriter.h"

#include <QXmlStreamWriter>
#include <array>

#include "interchange/MeasureLayout.h"
#include "interchange/PitchSpelling.h"

namespace pentara {

namespace {

constexpr std::array<const char*, 5> kTypeNames = {"16th", "eighth", "quarter", "half", "whole"};
constexpr int kDivisions = 4;  // per quarter: a sixteenth is one division
// The playback's 320 ms per quarter note.
constexpr const char* kTempo = "187.5";

// The accidental shown on each note. A sharp is always shown, as the editor draws
// one on every black key. A white key whose letter and octave were sharp earlier
// in the measure gets a natural, so that a reader does not carry the sharp on.
// A tied continuation shows nothing: it only holds the note it is tied to.
class AccidentalState {
 public:
  void NewMeasure() { sharp_.fill(false); }
  const char* Shown(const SpelledPitch& p, bool tiedContinuation) {
    const size_t slot = Slot(p);
    const bool wasSharp = sharp_[slot];
    sharp_[slot] = p.alter != 0;
    if (tiedContinuation) return nullptr;
    if (p.alter != 0) return "sharp";
    return wasSharp ? "natural" : nullptr;
  }

 private:
  static size_t Slot(const SpelledPitch& p) {
    return static_cast<size_t>((p.octave & 15) * 7 + (p.step - 'A'));
  }
  std::array<bool, 16 * 7> sharp_{};
};

void WriteAttributes(QXmlStreamWriter& xml) {
  xml.writeStartElement(QStringLiteral("attributes"));
  xml.writeTextElement(QStringLiteral("divisions"), QString::number(kDivisions));
  xml.writeStartElement(QStringLiteral("key"));
  xml.writeTextElement(QStringLiteral("fifths"), QStringLiteral("0"));
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("time"));
  xml.writeTextElement(QStringLiteral("beats"), QStringLiteral("4"));
  xml.writeTextElement(QStringLiteral("beat-type"), QStringLiteral("4"));
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("clef"));
  xml.writeTextElement(QStringLiteral("sign"), QStringLiteral("G"));
  xml.writeTextElement(QStringLiteral("line"), QStringLiteral("2"));
  xml.writeEndElement();
  xml.writeEndElement();
}

void WriteTies(QXmlStreamWriter& xml, const NotePiece& piece, const QString& element) {
  if (piece.tieStop) {
    xml.writeEmptyElement(element);
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("stop"));
  }
  if (piece.tieStart) {
    xml.writeEmptyElement(element);
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("start"));
  }
}

// Element order as the schema wants it: pitch or rest, duration, tie, voice,
// type, dot, accidental, notations.
void WriteNote(QXmlStreamWriter& xml, const MeasureItem& item, AccidentalState& accidentals) {
  const NotePiece& piece = item.piece;
  xml.writeStartElement(QStringLiteral("note"));
  const char* accidental = nullptr;
  if (item.key == 0) {
    xml.writeEmptyElement(QStringLiteral("rest"));
  } else {
    const SpelledPitch p = SpellKey(item.key);
    accidental = accidentals.Shown(p, piece.tieStop);
    xml.writeStartElement(QStringLiteral("pitch"));
    xml.writeTextElement(QStringLiteral("step"), QString(QLatin1Char(p.step)));
    if (p.alter != 0) xml.writeTextElement(QStringLiteral("alter"), QString::number(p.alter));
    xml.writeTextElement(QStringLiteral("octave"), QString::number(p.octave));
    xml.writeEndElement();
  }
  xml.writeTextElement(QStringLiteral("duration"), QString::number(piece.Sixteenths()));
  WriteTies(xml, piece, QStringLiteral("tie"));
  xml.writeTextElement(QStringLiteral("voice"), QStringLiteral("1"));
  xml.writeTextElement(QStringLiteral("type"), QLatin1String(kTypeNames[static_cast<size_t>(piece.duration)]));
  if (piece.dotted) xml.writeEmptyElement(QStringLiteral("dot"));
  if (accidental) xml.writeTextElement(QStringLiteral("accidental"), QLatin1String(accidental));
  if (piece.tieStart || piece.tieStop) {
    xml.writeStartElement(QStringLiteral("notations"));
    WriteTies(xml, piece, QStringLiteral("tied"));
    xml.writeEndElement();
  }
  xml.writeEndElement();
}

}  // namespace

QByteArray WriteMusicXml(const ScoreEventStore& store, const QString& title) {
  const std::vector<Measure> measures = LayOutMeasures(store);
  QByteArray out;
  // About 300 bytes per written note.
  out.reserve(static_cast<qsizetype>(store.EventCount() + 16) * 320);
  QXmlStreamWriter xml(&out);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument(QStringLiteral("1.0"), false);
  xml.writeDTD(QStringLiteral(
      "<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 Partwise//EN\" "
      "\"http://www.musicxml.org/dtds/partwise.dtd\">"));
  xml.writeStartElement(QStringLiteral("score-partwise"));
  xml.writeAttribute(QStringLiteral("version"), QStringLiteral("4.0"));
  if (!title.isEmpty()) {
    xml.writeStartElement(QStringLiteral("work"));
    xml.writeTextElement(QStringLiteral("work-title"), title);
    xml.writeEndElement();
  }
  xml.writeStartElement(QStringLiteral("identification"));
  xml.writeStartElement(QStringLiteral("encoding"));
  xml.writeTextElement(QStringLiteral("software"), QStringLiteral("Pentara"));
  xml.writeEndElement();
  xml.writeEndElement();

  xml.writeStartElement(QStringLiteral("part-list"));
  xml.writeStartElement(QStringLiteral("score-part"));
  xml.writeAttribute(QStringLiteral("id"), QStringLiteral("P1"));
  xml.writeTextElement(QStringLiteral("part-name"), QStringLiteral("Melodia"));
  xml.writeEndElement();
  xml.writeEndElement();

  xml.writeStartElement(QStringLiteral("part"));
  xml.writeAttribute(QStringLiteral("id"), QStringLiteral("P1"));
  AccidentalState accidentals;
  for (size_t m = 0; m < measures.size(); ++m) {
    xml.writeStartElement(QStringLiteral("measure"));
    xml.writeAttribute(QStringLiteral("number"), QString::number(m + 1));
    if (m == 0) {
      WriteAttributes(xml);
      xml.writeEmptyElement(QStringLiteral("sound"));
      xml.writeAttribute(QStringLiteral("tempo"), QLatin1String(kTempo));
    }
    accidentals.NewMeasure();
    for (const MeasureItem& item : measures[m]) WriteNote(xml, item, accidentals);
    if (m + 1 == measures.size()) {
      xml.writeStartElement(QStringLiteral("barline"));
      xml.writeAttribute(QStringLiteral("location"), QStringLiteral("right"));
      xml.writeTextElement(QStringLiteral("bar-style"), QStringLiteral("light-heavy"));
      xml.writeEndElement();
    }
    xml.writeEndElement();
  }
  xml.writeEndElement();  // part
  xml.writeEndElement();  // score-partwise
  xml.writeEndDocument();
  return out;
}

}  // namespace pentara
