// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MusicXmlWriter.h"

#include <QIODevice>
#include <QXmlStreamWriter>
#include <array>
#include <vector>

#include "interchange/MeasureLayout.h"
#include "interchange/PitchSpelling.h"
#include "model/MusicTables.h"

namespace pentara {

namespace {

constexpr std::array<const char*, 5> kTypeNames = {"16th", "eighth", "quarter", "half", "whole"};
constexpr int kDivisions = 4;  // per quarter: a sixteenth is one division
// The playback's 320 ms per quarter note.
constexpr const char* kTempo = "187.5";

enum class Accidental { None, Sharp, Natural };

// The accidental shown on each note. A sharp is always shown, as the editor draws
// one on every black key. A white key whose letter and octave were sharp earlier
// in the measure gets a natural, so that a reader does not carry the sharp on.
// A tied continuation shows nothing: it only holds the note it is tied to.
class AccidentalState {
 public:
  void NewMeasure() { sharp_.fill(false); }
  Accidental Shown(int key, bool tiedContinuation) {
    if (key == 0) return Accidental::None;
    const SpelledPitch p = SpellKey(key);
    const size_t slot = static_cast<size_t>(p.octave & 15) * 7 + static_cast<size_t>(p.step - 'A');
    const bool wasSharp = sharp_[slot];
    sharp_[slot] = p.alter != 0;
    if (tiedContinuation) return Accidental::None;
    if (p.alter != 0) return Accidental::Sharp;
    return wasSharp ? Accidental::Natural : Accidental::None;
  }

 private:
  std::array<bool, 16 * 7> sharp_{};
};

// Appends what a writer writes to a byte array. The writer sends every tag,
// bracket and value as a write of its own; a QBuffer resizes its array on each.
class AppendDevice : public QIODevice {
 public:
  explicit AppendDevice(QByteArray& to) : to_(to) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    to_.append(data, static_cast<qsizetype>(size));
    return size;
  }

 private:
  QByteArray& to_;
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
void WriteNote(QXmlStreamWriter& xml, const MeasureItem& item, Accidental accidental) {
  const NotePiece& piece = item.piece;
  xml.writeStartElement(QStringLiteral("note"));
  if (item.key == 0) {
    xml.writeEmptyElement(QStringLiteral("rest"));
  } else {
    const SpelledPitch p = SpellKey(item.key);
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
  if (accidental != Accidental::None)
    xml.writeTextElement(QStringLiteral("accidental"),
                         accidental == Accidental::Sharp ? QStringLiteral("sharp") : QStringLiteral("natural"));
  if (piece.tieStart || piece.tieStop) {
    xml.writeStartElement(QStringLiteral("notations"));
    WriteTies(xml, piece, QStringLiteral("tied"));
    xml.writeEndElement();
  }
  xml.writeEndElement();
}

// The <note> elements of a score, each written once by a writer of its own and
// then reused: a score of thousands of notes has only a few hundred different
// ones, and a writer takes microseconds per note. Each starts on a line of its own.
class NoteFragments {
 public:
  const QByteArray& Get(const MeasureItem& item, Accidental accidental) {
    const NotePiece& p = item.piece;
    const size_t index =
        ((((static_cast<size_t>(item.key) * kDurationCount + static_cast<size_t>(p.duration)) * 2 + p.dotted) * 2 +
          p.tieStop) *
             2 +
         p.tieStart) *
            3 +
        static_cast<size_t>(accidental);
    QByteArray& fragment = fragments_[index];
    if (fragment.isEmpty()) {
      fragment = kNoteIndent;
      AppendDevice device(fragment);
      QXmlStreamWriter xml(&device);
      WriteNote(xml, item, accidental);
    }
    return fragment;
  }

 private:
  static constexpr const char* kNoteIndent = "\n      ";
  static constexpr size_t kSlots = static_cast<size_t>(kKeyCount + 1) * kDurationCount * 2 * 2 * 2 * 3;
  std::vector<QByteArray> fragments_ = std::vector<QByteArray>(kSlots);
};

// Bytes written past the writer, between its elements. An empty text first makes
// the writer close a start tag it still holds open.
void WriteRaw(QXmlStreamWriter& xml, QIODevice& device, const QByteArray& bytes) {
  xml.writeCharacters(QString());
  device.write(bytes);
}

}  // namespace

QByteArray WriteMusicXml(const ScoreEventStore& store, const QString& title) {
  const std::vector<Measure> measures = LayOutMeasures(store);
  QByteArray out;
  // About 250 bytes per written note.
  out.reserve(static_cast<qsizetype>(store.EventCount() + 16) * 280);
  AppendDevice device(out);
  QXmlStreamWriter xml(&device);
  // The writer lays out the head of the file; the measures get the same
  // indentation from WriteRaw, as the writer cannot indent what it did not write.
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument(QStringLiteral("1.0"), false);
  xml.writeDTD(
      QStringLiteral("<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 Partwise//EN\" "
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
  WriteRaw(xml, device, QByteArrayLiteral("\n    "));
  xml.setAutoFormatting(false);
  AccidentalState accidentals;
  NoteFragments fragments;
  for (size_t m = 0; m < measures.size(); ++m) {
    xml.writeStartElement(QStringLiteral("measure"));
    xml.writeAttribute(QStringLiteral("number"), QString::number(m + 1));
    if (m == 0) {
      WriteRaw(xml, device, QByteArrayLiteral("\n      "));
      WriteAttributes(xml);
      WriteRaw(xml, device, QByteArrayLiteral("\n      "));
      xml.writeEmptyElement(QStringLiteral("sound"));
      xml.writeAttribute(QStringLiteral("tempo"), QLatin1String(kTempo));
    }
    accidentals.NewMeasure();
    for (const MeasureItem& item : measures[m])
      WriteRaw(xml, device, fragments.Get(item, accidentals.Shown(item.key, item.piece.tieStop)));
    if (m + 1 == measures.size()) {
      WriteRaw(xml, device, QByteArrayLiteral("\n      "));
      xml.writeStartElement(QStringLiteral("barline"));
      xml.writeAttribute(QStringLiteral("location"), QStringLiteral("right"));
      xml.writeTextElement(QStringLiteral("bar-style"), QStringLiteral("light-heavy"));
      xml.writeEndElement();
    }
    WriteRaw(xml, device, QByteArrayLiteral("\n    "));
    xml.writeEndElement();
    WriteRaw(xml, device, m + 1 == measures.size() ? QByteArrayLiteral("\n  ") : QByteArrayLiteral("\n    "));
  }
  xml.writeEndElement();  // part
  WriteRaw(xml, device, QByteArrayLiteral("\n"));
  xml.writeEndElement();  // score-partwise
  xml.writeEndDocument();
  return out;
}

}  // namespace pentara
