// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MusicXmlWriter.h"

#include <QIODevice>
#include <QXmlStreamWriter>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <unordered_map>
#include <utility>
#include <vector>

#include "edit/ChordSymbol.h"
#include "interchange/ExportedEvents.h"
#include "interchange/MeasureLayout.h"
#include "interchange/MusicXmlMarks.h"
#include "model/AccidentalRule.h"
#include "model/Spelling.h"
#include "model/TempoBeat.h"

namespace pentara {

namespace {

// Type names by written duration + 2 (sixty-fourth .. whole).
constexpr std::array<const char*, 7> kTypeNames = {"64th", "32nd", "16th", "eighth", "quarter", "half", "whole"};
constexpr std::array<const char*, 6> kAccidentalNames = {"", "sharp", "flat", "natural", "double-sharp", "flat-flat"};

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

// What one written note needs beyond its piece: its pitch and its accidental.
struct WrittenNote {
  const MeasureItem* item = nullptr;
  Pitch pitch;
  ShownAccidental accidental = ShownAccidental::kNone;
  const EventExtras* marks = nullptr;  // the event's marks, when this piece carries any
};

// The accidental each piece shows: the one the page shows on the note's first
// piece, none on a piece tied over from the one before. Where the page shows
// none but a reader counting by these measures would carry another alteration
// on (a score without a metre is written in 4/4 bars, and its page lets each
// accidental hold only for its own note), the piece shows its own.
class PieceAccidentals {
 public:
  PieceAccidentals(const EventSequence& events, const ScoreProperties& properties)
      : page_(ShownAccidentals(events, properties)), keyFifths_(properties.keyFifths) {}
  void NewMeasure() { ++measure_; }
  ShownAccidental Shown(const MeasureItem& item, const Pitch& pitch) {
    // The alteration each letter and octave was last written with in this
    // measure; octaves -1..10 cover every key a pitch of the keyboard can name.
    Slot& slot = alters_[static_cast<size_t>(pitch.step)][static_cast<size_t>(std::clamp(pitch.octave + 1, 0, 11))];
    const int prevailing = slot.measure == measure_ ? slot.alter : KeySignatureAlter(pitch.step, keyFifths_);
    slot = {measure_, pitch.alter};
    if (item.piece.tieStop) return ShownAccidental::kNone;
    const ShownAccidental page = item.eventStart ? page_[static_cast<size_t>(item.event)] : ShownAccidental::kNone;
    if (page != ShownAccidental::kNone || pitch.alter == prevailing) return page;
    return AccidentalForAlter(pitch.alter);
  }

 private:
  struct Slot {
    int measure = -1;
    int alter = 0;
  };
  std::vector<ShownAccidental> page_;
  int keyFifths_;
  int measure_ = 0;
  std::array<std::array<Slot, 12>, 7> alters_{};
};

void WriteAttributes(QXmlStreamWriter& xml, int divisions, const ScoreProperties& properties) {
  const Metre metre = WrittenMetre(properties);
  xml.writeStartElement(QStringLiteral("attributes"));
  xml.writeTextElement(QStringLiteral("divisions"), QString::number(divisions));
  xml.writeStartElement(QStringLiteral("key"));
  xml.writeTextElement(QStringLiteral("fifths"), QString::number(properties.keyFifths));
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("time"));
  xml.writeTextElement(QStringLiteral("beats"), QString::number(metre.beats));
  xml.writeTextElement(QStringLiteral("beat-type"), QString::number(metre.beatUnit));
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

// Element order as the schema wants it: grace, pitch or rest, duration, tie,
// voice, type, dot, accidental, time modification, notations.
void WriteNote(QXmlStreamWriter& xml, const WrittenNote& note, int divisions) {
  const MeasureItem& item = *note.item;
  const NotePiece& piece = item.piece;
  xml.writeStartElement(QStringLiteral("note"));
  if (piece.grace) {
    xml.writeEmptyElement(QStringLiteral("grace"));
    xml.writeAttribute(QStringLiteral("slash"), QStringLiteral("yes"));
  }
  if (item.key == 0) {
    xml.writeEmptyElement(QStringLiteral("rest"));
  } else {
    xml.writeStartElement(QStringLiteral("pitch"));
    xml.writeTextElement(QStringLiteral("step"), QString(QLatin1Char(note.pitch.StepLetter())));
    if (note.pitch.alter != 0) xml.writeTextElement(QStringLiteral("alter"), QString::number(note.pitch.alter));
    xml.writeTextElement(QStringLiteral("octave"), QString::number(note.pitch.octave));
    xml.writeEndElement();
  }
  if (!piece.grace)
    xml.writeTextElement(QStringLiteral("duration"), QString::number(piece.Length().Scaled(4 * divisions)));
  WriteTies(xml, piece, QStringLiteral("tie"));
  xml.writeTextElement(QStringLiteral("voice"), QStringLiteral("1"));
  xml.writeTextElement(QStringLiteral("type"), QLatin1String(kTypeNames[static_cast<size_t>(piece.duration + 2)]));
  if (piece.dotted) xml.writeEmptyElement(QStringLiteral("dot"));
  if (note.accidental != ShownAccidental::kNone)
    xml.writeTextElement(QStringLiteral("accidental"),
                         QLatin1String(kAccidentalNames[static_cast<size_t>(note.accidental)]));
  if (piece.triplet) {
    xml.writeStartElement(QStringLiteral("time-modification"));
    xml.writeTextElement(QStringLiteral("actual-notes"), QStringLiteral("3"));
    xml.writeTextElement(QStringLiteral("normal-notes"), QStringLiteral("2"));
    xml.writeEndElement();
  }
  const bool marked = note.marks && HasNotationMarks(*note.marks, item.eventStart, item.eventEnd);
  if (piece.tieStart || piece.tieStop || piece.tupletStart || piece.tupletStop || marked) {
    xml.writeStartElement(QStringLiteral("notations"));
    WriteTies(xml, piece, QStringLiteral("tied"));
    if (marked) WriteNotationMarks(xml, *note.marks, item.eventStart, item.eventEnd);
    if (piece.tupletStart) {
      xml.writeEmptyElement(QStringLiteral("tuplet"));
      xml.writeAttribute(QStringLiteral("type"), QStringLiteral("start"));
      xml.writeAttribute(QStringLiteral("bracket"), QStringLiteral("yes"));
    }
    if (piece.tupletStop) {
      xml.writeEmptyElement(QStringLiteral("tuplet"));
      xml.writeAttribute(QStringLiteral("type"), QStringLiteral("stop"));
    }
    xml.writeEndElement();
  }
  if (note.marks && item.eventStart) WriteLyric(xml, *note.marks);
  xml.writeEndElement();
}

// The <note> elements of a score, each written once by a writer of its own and
// then reused: a score of thousands of notes has only a few hundred different
// ones, and a writer takes microseconds per note. Each starts on a line of its own.
class NoteFragments {
 public:
  explicit NoteFragments(int divisions) : divisions_(divisions) { fragments_.reserve(1024); }
  const QByteArray& Get(const WrittenNote& note) {
    const MeasureItem& item = *note.item;
    const NotePiece& p = item.piece;
    uint32_t index = static_cast<uint32_t>(item.key);
    auto add = [&index](uint32_t value, uint32_t range) { index = index * range + value; };
    add(static_cast<uint32_t>(p.duration + 2), 8);
    add(p.dotted, 2);
    add(p.tieStop, 2);
    add(p.tieStart, 2);
    add(p.triplet, 2);
    add(p.tupletStart, 2);
    add(p.tupletStop, 2);
    add(p.grace, 2);
    add(static_cast<uint32_t>(note.accidental), 8);
    add(static_cast<uint32_t>(item.key == 0 ? 0 : note.pitch.alter + 2), 8);
    QByteArray& fragment = fragments_[index];
    if (fragment.isEmpty()) {
      fragment = kNoteIndent;
      AppendDevice device(fragment);
      QXmlStreamWriter xml(&device);
      WriteNote(xml, note, divisions_);
    }
    return fragment;
  }

 private:
  static constexpr const char* kNoteIndent = "\n      ";
  int divisions_;
  std::unordered_map<uint32_t, QByteArray> fragments_;
};

// Bytes written past the writer, between its elements. An empty text first makes
// the writer close a start tag it still holds open.
void WriteRaw(QXmlStreamWriter& xml, QIODevice& device, const QByteArray& bytes) {
  xml.writeCharacters(QString());
  device.write(bytes);
}

// The part's one instrument, its General MIDI program counted from 1 as
// MusicXML counts them; readers that map parts to sounds find it (the piano too).
void WritePartInstrument(QXmlStreamWriter& xml, const ScoreProperties& properties) {
  xml.writeStartElement(QStringLiteral("score-instrument"));
  xml.writeAttribute(QStringLiteral("id"), QStringLiteral("P1-I1"));
  xml.writeTextElement(QStringLiteral("instrument-name"), QStringLiteral("Melodia"));
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("midi-instrument"));
  xml.writeAttribute(QStringLiteral("id"), QStringLiteral("P1-I1"));
  xml.writeTextElement(QStringLiteral("midi-channel"), QStringLiteral("1"));
  xml.writeTextElement(QStringLiteral("midi-program"), QString::number(std::clamp(properties.program, 0, 127) + 1));
  xml.writeEndElement();
}

// The tempo and the dynamic the score plays at. A score that states its tempo
// shows it as a metronome mark ("quarter = 120", a dotted quarter in 6/8, 9/8
// and 12/8) above the first measure, as the page does; one at the default tempo
// has the sound alone, which always counts quarters.
void WriteTempo(QXmlStreamWriter& xml, const ScoreProperties& properties) {
  const bool marked = properties.tempo != kDefaultQuarterBpm;
  if (marked) {
    xml.writeStartElement(QStringLiteral("direction"));
    xml.writeAttribute(QStringLiteral("placement"), QStringLiteral("above"));
    xml.writeStartElement(QStringLiteral("direction-type"));
    xml.writeStartElement(QStringLiteral("metronome"));
    xml.writeAttribute(QStringLiteral("parentheses"), QStringLiteral("no"));
    const TempoBeat beat = BeatOfTempo(properties);
    xml.writeTextElement(QStringLiteral("beat-unit"), QStringLiteral("quarter"));
    if (beat.dotted) xml.writeEmptyElement(QStringLiteral("beat-unit-dot"));
    xml.writeTextElement(QStringLiteral("per-minute"), QString::number(std::round(beat.perMinute * 100.0) / 100.0));
    xml.writeEndElement();
    xml.writeEndElement();
  }
  xml.writeEmptyElement(QStringLiteral("sound"));
  xml.writeAttribute(QStringLiteral("tempo"), QString::number(properties.tempo));
  if (properties.velocity > 0)
    xml.writeAttribute(QStringLiteral("dynamics"), QString::number(properties.velocity * 100.0 / 90.0, 'f', 2));
  if (marked) xml.writeEndElement();
}

// Divisions per quarter note that make every piece a whole number of them: 4
// (a sixteenth is one) unless finer values need more.
int Divisions(const std::vector<Measure>& measures) {
  int64_t divisions = 4;
  for (const Measure& m : measures)
    for (const MeasureItem& item : m) divisions = std::lcm(divisions, (item.piece.Length() * Fraction(4)).den());
  return static_cast<int>(divisions);
}

void WriteEnding(QXmlStreamWriter& xml, int number, const char* type, bool withText) {
  xml.writeStartElement(QStringLiteral("ending"));
  xml.writeAttribute(QStringLiteral("number"), QString::number(number));
  xml.writeAttribute(QStringLiteral("type"), QLatin1String(type));
  if (withText) xml.writeCharacters(QString::number(number) + QLatin1Char('.'));
  xml.writeEndElement();
}

void WriteLeftBarline(QXmlStreamWriter& xml, QIODevice& device, const Measure& m) {
  if (!m.repeatStart && !m.endingStart) return;
  WriteRaw(xml, device, QByteArrayLiteral("\n      "));
  xml.writeStartElement(QStringLiteral("barline"));
  xml.writeAttribute(QStringLiteral("location"), QStringLiteral("left"));
  if (m.repeatStart) xml.writeTextElement(QStringLiteral("bar-style"), QStringLiteral("heavy-light"));
  if (m.endingStart) WriteEnding(xml, m.ending, "start", true);
  if (m.repeatStart) {
    xml.writeEmptyElement(QStringLiteral("repeat"));
    xml.writeAttribute(QStringLiteral("direction"), QStringLiteral("forward"));
  }
  xml.writeEndElement();
}

// The closing barline of the score, an end-repeat, or the end of an ending:
// closed when another ending follows, open on the last one.
void WriteRightBarline(QXmlStreamWriter& xml, QIODevice& device, const Measure& m, const Measure* next) {
  if (!m.repeatEnd && !m.endingStop && next) return;
  WriteRaw(xml, device, QByteArrayLiteral("\n      "));
  xml.writeStartElement(QStringLiteral("barline"));
  xml.writeAttribute(QStringLiteral("location"), QStringLiteral("right"));
  xml.writeTextElement(QStringLiteral("bar-style"),
                       m.repeatEnd || !next ? QStringLiteral("light-heavy") : QStringLiteral("regular"));
  if (m.endingStop) WriteEnding(xml, m.ending, next && next->endingStart ? "stop" : "discontinue", false);
  if (m.repeatEnd) {
    xml.writeEmptyElement(QStringLiteral("repeat"));
    xml.writeAttribute(QStringLiteral("direction"), QStringLiteral("backward"));
  }
  xml.writeEndElement();
}

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QByteArray WriteMusicXml(const ScoreEventStore& store, const QString& title) {
  const ScoreProperties& properties = store.Properties;
  const ExportedEvents exported(store);
  const EventSequence& events = exported.Sequence();
  const std::vector<Measure> measures = LayOutMeasures(events, properties);
  const int divisions = Divisions(measures);
  const QString workTitle = properties.title.empty() ? title : Utf8(properties.title);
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
  if (!workTitle.isEmpty()) {
    xml.writeStartElement(QStringLiteral("work"));
    xml.writeTextElement(QStringLiteral("work-title"), workTitle);
    xml.writeEndElement();
  }
  xml.writeStartElement(QStringLiteral("identification"));
  if (!properties.composer.empty()) {
    xml.writeStartElement(QStringLiteral("creator"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("composer"));
    xml.writeCharacters(Utf8(properties.composer));
    xml.writeEndElement();
  }
  xml.writeStartElement(QStringLiteral("encoding"));
  xml.writeTextElement(QStringLiteral("software"), QStringLiteral("Pentara"));
  xml.writeEndElement();
  xml.writeEndElement();

  xml.writeStartElement(QStringLiteral("part-list"));
  xml.writeStartElement(QStringLiteral("score-part"));
  xml.writeAttribute(QStringLiteral("id"), QStringLiteral("P1"));
  xml.writeTextElement(QStringLiteral("part-name"), QStringLiteral("Melodia"));
  WritePartInstrument(xml, properties);
  xml.writeEndElement();
  xml.writeEndElement();

  xml.writeStartElement(QStringLiteral("part"));
  xml.writeAttribute(QStringLiteral("id"), QStringLiteral("P1"));
  WriteRaw(xml, device, QByteArrayLiteral("\n    "));
  xml.setAutoFormatting(false);
  PieceAccidentals accidentals(events, properties);
  NoteFragments fragments(divisions);
  for (size_t m = 0; m < measures.size(); ++m) {
    const Measure& measure = measures[m];
    xml.writeStartElement(QStringLiteral("measure"));
    xml.writeAttribute(QStringLiteral("number"), QString::number(measure.number));
    if (measure.implicit) xml.writeAttribute(QStringLiteral("implicit"), QStringLiteral("yes"));
    WriteLeftBarline(xml, device, measure);
    if (m == 0) {
      WriteRaw(xml, device, QByteArrayLiteral("\n      "));
      WriteAttributes(xml, divisions, properties);
      WriteRaw(xml, device, QByteArrayLiteral("\n      "));
      WriteTempo(xml, properties);
    }
    accidentals.NewMeasure();
    for (const MeasureItem& item : measure) {
      WrittenNote note;
      note.item = &item;
      if (item.key != 0) {
        note.pitch = SpelledPitch(item.key, *events[static_cast<size_t>(item.event)].extras);
        note.accidental = accidentals.Shown(item, note.pitch);
      }
      const EventExtras* extras = item.event >= 0 ? events[static_cast<size_t>(item.event)].extras : nullptr;
      if (extras && HasMarks(*extras)) {
        // Marks are written with the note, not from the shared fragments.
        if (item.eventStart) WriteMarksBefore(xml, device, *extras);
        note.marks = extras;
        WriteRaw(xml, device, QByteArrayLiteral("\n      "));
        WriteNote(xml, note, divisions);
        continue;
      }
      WriteRaw(xml, device, fragments.Get(note));
    }
    WriteRightBarline(xml, device, measure, m + 1 < measures.size() ? &measures[m + 1] : nullptr);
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
