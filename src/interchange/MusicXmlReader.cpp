// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MusicXmlReader.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <cmath>
#include <cstring>
#include <numeric>

#include "interchange/MusicXmlHarmony.h"
#include "interchange/MusicXmlNotations.h"

namespace pentara {

namespace {

// Reads the XML in one forward pass and collects the melody of the first part. Read checks the
// root, then hands each child to a method that consumes it up to its end tag. Measures keep a
// position that notes, backups and forwards move, and times are exact fractions of a whole note.
// Chord symbols, dynamics and hairpins wait in pending fields until a note takes them. A bad
// divisions value stops the reading at once through failure_, while overflow_ is only noted and
// refused at the end. This bound limits the denominators that WholeFraction::Add accepts.
constexpr int64_t kMaxDenominator = int64_t{1} << 40;
// Largest <divisions> and <duration> read: far beyond any file's (960 and
// a few thousand), small enough that no sum of them overflows.
constexpr int64_t kMaxDivisions = 1 << 20;
constexpr int64_t kMaxDuration = int64_t{1} << 30;

// Semitones above C of the natural step. Any character other than C to A falls to 11, so callers
// must pass one of the seven letters, as ReadPitch ensures.
int StepSemitone(char step) {
  switch (step) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    default:  // 'B'
      return 11;
  }
}

// The reading of one file: the first part's music, measure by measure.
class MelodyReader {
 public:
  explicit MelodyReader(const QByteArray& xml) : xml_(xml) {}

  // Works once per reader: the result is moved out at the end, and the XML stream cannot be
  // rewound.
  Result<MusicXmlMelody> Read() {
    const auto refuse = [](const QString& reason) { return Fail(reason); };
    bool timewise = false;
    // Goes token by token because readNextStartElement would pass over the DTD, which has to be
    // looked at before the root.
    while (!xml_.atEnd()) {
      const QXmlStreamReader::TokenType token = xml_.readNext();
      if (token == QXmlStreamReader::DTD) {
        // Only entities declared with a system or public identifier are refused. Internal entities
        // pass, and so does a DOCTYPE that merely names an external DTD.
        for (const QXmlStreamEntityDeclaration& e : xml_.entityDeclarations())
          if (!e.systemId().isEmpty() || !e.publicId().isEmpty())
            return refuse(QCoreApplication::translate("MusicXmlReader",
                                                      "il file dichiara entità esterne, che non vengono lette"));
      } else if (token == QXmlStreamReader::StartElement) {
        const QStringView root = xml_.name();
        if (root == QLatin1String("score-timewise")) {
          timewise = true;
        } else if (root != QLatin1String("score-partwise")) {
          return refuse(
              QCoreApplication::translate("MusicXmlReader", "non è un file MusicXML (l'elemento principale è <%1>)")
                  .arg(root.toString()));
        }
        break;
      }
    }
    // The loop leaves by break on a usable root, so being at the end here means that no element
    // was found.
    if (xml_.hasError() || xml_.atEnd())
      return refuse(QCoreApplication::translate("MusicXmlReader",
                                                "non è un file MusicXML (non contiene un elemento <score-partwise> o "
                                                "<score-timewise>)"));

    // Each branch must consume its element up to the end tag. If one stopped short, the next
    // readNextStartElement would take a child or an end tag for the next sibling.
    while (xml_.readNextStartElement()) {
      const QStringView name = xml_.name();
      if (name == QLatin1String("work")) {
        ReadWork();
      } else if (name == QLatin1String("movement-title")) {
        const QString title = xml_.readElementText().simplified();
        if (melody_.title.isEmpty()) melody_.title = title;
      } else if (name == QLatin1String("identification")) {
        ReadIdentification();
      } else if (name == QLatin1String("part-list")) {
        ReadPartList();
      } else if (name == QLatin1String("part") && !timewise) {
        ReadPartwisePart();
      } else if (name == QLatin1String("measure") && timewise) {
        ReadTimewiseMeasure();
      } else {
        xml_.skipCurrentElement();
      }
      // A method that sets failure_ may leave the stream in the middle of an element, so nothing
      // more can be read after it.
      if (!failure_.isEmpty()) return refuse(failure_);
    }
    // A syntax error also ends the loop above, so it must be told apart from a normal end before
    // the melody is used.
    if (xml_.hasError()) return refuse(XmlError());
    if (failure_.isEmpty() && overflow_)
      return refuse(QCoreApplication::translate("MusicXmlReader",
                                                "il file MusicXML contiene durate troppo grandi o troppo fini"));
    if (!failure_.isEmpty()) return refuse(failure_);
    if (!sawPart_)
      return refuse(QCoreApplication::translate("MusicXmlReader", "il file MusicXML non contiene nessuna parte"));
    melody_.otherParts = std::max(partCount_ - 1, 0);
    if (!pendingChord_.isEmpty()) ++melody_.harmonies;  // after the last note
    // Each measure has moved measureStart_ past itself, so it now holds the end of the last one.
    melody_.end = measureStart_;
    // A member is not moved implicitly on return; without std::move the notes would be copied.
    return std::move(melody_);
  }

 private:
  QString XmlError() const {
    return QCoreApplication::translate("MusicXmlReader", "il file MusicXML non è leggibile alla riga %1: %2")
        .arg(xml_.lineNumber())
        .arg(xml_.errorString());
  }

  void ReadWork() {
    while (xml_.readNextStartElement()) {
      if (xml_.name() == QLatin1String("work-title")) {
        // The work's title comes before the movement's.
        const QString title = xml_.readElementText().simplified();
        // Replaces a title already set, while Read lets the movement title fill only an empty one.
        // The work title therefore wins whichever comes first.
        if (!title.isEmpty()) melody_.title = title;
      } else {
        xml_.skipCurrentElement();
      }
    }
  }

  void ReadIdentification() {
    while (xml_.readNextStartElement()) {
      if (xml_.name() == QLatin1String("creator") &&
          xml_.attributes().value(QLatin1String("type")) == QLatin1String("composer")) {
        const QString composer = xml_.readElementText().simplified();
        // The first composer with a name is kept; an empty creator leaves room for a later one.
        if (melody_.composer.isEmpty()) melody_.composer = composer;
      } else {
        xml_.skipCurrentElement();
      }
    }
  }

  // Counts every score-part for otherParts, but takes name and instrument from the first. The
  // count rises before the children are read, so 1 means the first part.
  void ReadPartList() {
    while (xml_.readNextStartElement()) {
      if (xml_.name() == QLatin1String("score-part")) {
        ++partCount_;
        while (xml_.readNextStartElement()) {
          if (xml_.name() == QLatin1String("part-name") && partCount_ == 1)
            melody_.partName = xml_.readElementText().simplified();
          else if (xml_.name() == QLatin1String("midi-instrument") && partCount_ == 1)
            ReadMidiInstrument();
          else
            xml_.skipCurrentElement();
        }
      } else {
        xml_.skipCurrentElement();
      }
    }
  }

  // The General MIDI program (1..128 in the file) of the first part's first
  // instrument.
  void ReadMidiInstrument() {
    while (xml_.readNextStartElement()) {
      if (xml_.name() == QLatin1String("midi-program") && melody_.program < 0) {
        bool ok = false;
        const int program = xml_.readElementText().trimmed().toInt(&ok);
        // Stored from 0, so 1 in the file becomes 0. A number out of range leaves -1, and a later
        // midi-program may still fill it.
        if (ok && program >= 1 && program <= 128) melody_.program = program - 1;
      } else {
        xml_.skipCurrentElement();
      }
    }
  }

  // Of a timewise file, the part the first measure names first.
  bool IsMelodyPart(const QString& id) {
    // The first id asked about is kept for the whole file, so later measures find the same part
    // even if they list their parts in another order.
    if (melodyPartId_.isNull()) melodyPartId_ = id;
    return id == melodyPartId_;
  }

  // Of a partwise file, the first <part>.
  void ReadPartwisePart() {
    if (sawPart_) {
      xml_.skipCurrentElement();
      return;
    }
    sawPart_ = true;
    if (partCount_ == 0) partCount_ = 1;
    while (xml_.readNextStartElement() && failure_.isEmpty()) {
      if (xml_.name() == QLatin1String("measure")) {
        ReadMeasureContent();
      } else {
        xml_.skipCurrentElement();
      }
    }
  }

  // Here a measure contains the parts, so the melody's part is picked out anew in each one. The
  // read flag admits it once per measure, since a second reading would add another measure start.
  void ReadTimewiseMeasure() {
    bool read = false;
    while (xml_.readNextStartElement() && failure_.isEmpty()) {
      if (xml_.name() == QLatin1String("part") && !read &&
          IsMelodyPart(xml_.attributes().value(QLatin1String("id")).toString())) {
        sawPart_ = true;
        if (partCount_ == 0) partCount_ = 1;
        ReadMeasureContent();
        read = true;
      } else {
        xml_.skipCurrentElement();
      }
    }
  }

  // The children of one measure of the melody's part, up to its end element.
  void ReadMeasureContent() {
    // Stored before the content is read; measureStart_ stays fixed through the measure because
    // Onset adds positions to it.
    melody_.measureStarts.push_back(measureStart_);
    WholeFraction position;    // from the measure's start
    WholeFraction length;      // the furthest any voice reached
    int chordBase = -1;        // index of the last note of the voice, for <chord/> notes after it
    bool lastInVoice = false;  // the last note read was of the melody's voice
    while (xml_.readNextStartElement() && failure_.isEmpty()) {
      const QStringView name = xml_.name();
      if (name == QLatin1String("attributes")) {
        ReadAttributes();
      } else if (name == QLatin1String("note")) {
        ReadNote(position, chordBase, lastInVoice);
      } else if (name == QLatin1String("backup") || name == QLatin1String("forward")) {
        const bool back = name == QLatin1String("backup");
        WholeFraction shift;
        while (xml_.readNextStartElement()) {
          if (xml_.name() == QLatin1String("duration"))
            shift = Duration(xml_.readElementText());
          else
            xml_.skipCurrentElement();
        }
        if (back) {
          // Backup is a forward with its sign turned, so both go through Advance.
          shift.num = -shift.num;
          Advance(position, shift);
          // A backup longer than what was read stops at the measure's start: from 3/4, going back
          // 1/1 gives -1/4, which becomes 0.
          if (position.num < 0) position = {};
        } else {
          Advance(position, shift);
        }
        // After a jump in time, a chord note must not alter the note before the jump.
        chordBase = -1;
      } else if (name == QLatin1String("direction")) {
        ReadDirection();
      } else if (name == QLatin1String("sound")) {
        ReadSound();
        xml_.skipCurrentElement();
      } else if (name == QLatin1String("harmony")) {
        ReadHarmony();
      } else {
        xml_.skipCurrentElement();
      }
      // Backups lower position, so the furthest point is kept. If one voice fills 1/1 and the
      // next, after a backup, reaches 1/2, the length stays 1/1.
      if (length < position) length = position;
    }
    // A first measure shorter than the metre is a pickup.
    if (measureIndex_ == 0 && melody_.timeBeats > 0 && length.num > 0) {
      // In 4/4 the full length is 1/1; a first measure reaching only 1/4 gives a pickup of 1/4.
      // The metre must have been read within this measure for the comparison to happen.
      const WholeFraction full = WholeFraction::Of(melody_.timeBeats, melody_.timeBeatType);
      if (length < full) melody_.pickup = length;
    }
    // Moves on by the length actually written, not by the metre, so the measure after a pickup
    // starts right where its notes end.
    Advance(measureStart_, length);
    ++measureIndex_;
  }

  // A chord symbol stands over the next note of the voice; one the editor
  // cannot write, or one that no note follows before the next, is counted.
  void ReadHarmony() {
    const QString chord = ReadHarmonyText(xml_);
    // Adds one per lost symbol. With F waiting, a readable G replaces it and F is counted; an
    // unreadable symbol is itself counted and F goes on waiting.
    if (chord.isEmpty() || !pendingChord_.isEmpty()) ++melody_.harmonies;
    if (!chord.isEmpty()) pendingChord_ = chord;
  }

  // The chord symbol read before a note stands over it; over a rest it has no
  // note to stand on and is counted.
  void TakeChordSymbol(MelodyNote& note) {
    if (note.rest && !pendingChord_.isEmpty()) ++melody_.harmonies;
    if (!note.rest) note.chord = pendingChord_;
    // Cleared for a rest too, so that its symbol does not slide onto a later note.
    pendingChord_.clear();
    // Skipped for rests, which leaves pendingMarks_ waiting. A caller that takes the chord symbol
    // must therefore not take the direction marks again.
    if (!note.rest) TakeDirectionMarks(note);
  }

  // The score holds one slur at a time: a slur that begins inside another is
  // left out and counted, and so is its end (ends come before starts at a note).
  void KeepSlurs(MelodyNote& note) {
    // Ends are matched by nesting depth. After start, start, stop, stop the first stop belongs to
    // the inner slur and is dropped, and the second closes the outer one.
    if (note.marks.slurEnd) {
      if (nestedSlurs_ > 0) {
        --nestedSlurs_;
        note.marks.slurEnd = false;
      } else {
        slurOpen_ = false;
      }
    }
    // Tested after the end, so a note that closes one slur and opens another keeps both marks.
    if (note.marks.slurStart) {
      if (slurOpen_) {
        ++nestedSlurs_;
        ++note.leftOut.slurs;
        note.marks.slurStart = false;
      } else {
        slurOpen_ = true;
      }
    }
  }

  // The dynamic and the hairpin read before a note of the voice stand at it;
  // before a rest they wait for the next note.
  void TakeDirectionMarks(MelodyNote& note) {
    // Only marks that are set are copied, so a dynamic from the note's own notations survives
    // unless a direction gave one as well.
    if (pendingMarks_.dynamic != Dynamic::kNone) note.marks.dynamic = pendingMarks_.dynamic;
    if (pendingMarks_.hairpin != Hairpin::kNone) note.marks.hairpin = pendingMarks_.hairpin;
    pendingMarks_ = {};
  }

  // May run many times in a file: divisions and transposition follow the latest value, while key
  // and metre keep the first valid one.
  void ReadAttributes() {
    // Remembered so that the transposition below shifts the key only in the call that reads it,
    // not again at later attributes.
    const bool hadKey = melody_.hasKey;
    while (xml_.readNextStartElement()) {
      const QStringView name = xml_.name();
      if (name == QLatin1String("divisions")) {
        bool ok = false;
        const qint64 d = xml_.readElementText().trimmed().toLongLong(&ok);
        // The upper bound keeps divisions_ * 4 in Duration far from overflow, and the lower one
        // keeps that denominator positive.
        if (!ok || d <= 0 || d > kMaxDivisions) {
          failure_ =
              QCoreApplication::translate(
                  "MusicXmlReader", "il file MusicXML dichiara una suddivisione non valida (<divisions>) alla riga %1")
                  .arg(xml_.lineNumber());
          return;
        }
        // Applies to the durations read from here on; fractions already stored do not depend on
        // it.
        divisions_ = d;
      } else if (name == QLatin1String("transpose")) {
        ReadTranspose();
      } else if (name == QLatin1String("key") && !melody_.hasKey) {
        while (xml_.readNextStartElement()) {
          if (xml_.name() == QLatin1String("fifths")) {
            bool ok = false;
            const int fifths = xml_.readElementText().trimmed().toInt(&ok);
            // A value out of range leaves hasKey false, so a later key can still become the first.
            if (ok && fifths >= -7 && fifths <= 7) {
              melody_.keyFifths = fifths;
              melody_.hasKey = true;
            }
          } else {
            xml_.skipCurrentElement();
          }
        }
      } else if (name == QLatin1String("time") && melody_.timeBeats == 0) {
        int beats = 0;
        int beatType = 0;
        while (xml_.readNextStartElement()) {
          // "3+2" beats are added; of several <beats>/<beat-type> pairs the first.
          if (xml_.name() == QLatin1String("beats") && beats == 0) {
            // A beats text of 3+2 gives 5. Text that is not a number adds 0.
            for (const QString& part : xml_.readElementText().split(QLatin1Char('+'))) beats += part.trimmed().toInt();
          } else if (xml_.name() == QLatin1String("beat-type") && beatType == 0) {
            beatType = xml_.readElementText().trimmed().toInt();
          } else {
            xml_.skipCurrentElement();
          }
        }
        // An unusable metre leaves timeBeats at 0, and a later time element is then tried.
        if (beats > 0 && beats <= 128 && beatType > 0 && beatType <= 128) {
          melody_.timeBeats = beats;
          melody_.timeBeatType = beatType;
        }
      } else {
        xml_.skipCurrentElement();
      }
    }
    // The first key as it sounds, like the notes.
    if (!hadKey && melody_.hasKey && transposeChromatic_ != 0) {
      // A semitone is seven fifths modulo 12; the double remainder keeps the shift in 0..11 for
      // negative intervals. At -2 semitones the shift is 10, so a written key of 2 becomes 12 and
      // folds to 0. As the shift never lowers the key, folding downwards is enough. This stands
      // after the loop because transpose follows the key within attributes.
      int fifths = melody_.keyFifths + (((transposeChromatic_ * 7) % 12) + 12) % 12;
      while (fifths > 7) fifths -= 12;
      melody_.keyFifths = fifths;
    }
  }

  // A transposing instrument's part is written away from its sounding pitch;
  // the melody is kept as it sounds, spelled by the diatonic steps.
  void ReadTranspose() {
    // A missing child counts as 0. The chromatic interval may be written as a decimal and is
    // rounded to whole semitones.
    int diatonic = 0;
    int chromatic = 0;
    int octaves = 0;
    while (xml_.readNextStartElement()) {
      const QStringView name = xml_.name();
      if (name == QLatin1String("diatonic"))
        diatonic = xml_.readElementText().trimmed().toInt();
      else if (name == QLatin1String("chromatic"))
        chromatic = static_cast<int>(std::lround(xml_.readElementText().trimmed().toDouble()));
      else if (name == QLatin1String("octave-change"))
        octaves = xml_.readElementText().trimmed().toInt();
      else
        xml_.skipCurrentElement();
    }
    // Beyond these ranges the whole element is ignored and the earlier transposition stays, rather
    // than a mix of old and new values.
    if (std::abs(chromatic) > 24 || std::abs(diatonic) > 14 || std::abs(octaves) > 3) return;
    // An octave is 7 steps and 12 semitones: diatonic -1, chromatic -2 and octave change -1 give
    // -8 and -14.
    transposeDiatonic_ = diatonic + 7 * octaves;
    transposeChromatic_ = chromatic + 12 * octaves;
  }

  // The diatonic interval picks letter and octave, and the alteration makes up the rest of the
  // chromatic one. With -1 and -2, written C4 (60) should sound at 58: the index becomes -1, which
  // is B3 at 59, so alter is -1 and the note is B flat.
  void Transpose(MelodyNote& note) const {
    if (transposeDiatonic_ == 0 && transposeChromatic_ == 0) return;
    static const char kSteps[] = "CDEFGAB";
    const int sounding = note.MidiNote() + transposeChromatic_;
    const int index = static_cast<int>(std::strchr(kSteps, note.step) - kSteps) + transposeDiatonic_;
    // Division rounded down, which plain integer division does not do below zero: -1 and -7 both
    // lower the octave by one, -8 by two.
    const int octave = note.octave + (index >= 0 ? index / 7 : -((6 - index) / 7));
    const char step = kSteps[((index % 7) + 7) % 7];
    MelodyNote spelled = note;
    spelled.step = step;
    spelled.octave = octave;
    // Cleared so that MidiNote gives the natural pitch of the new step, from which the alteration
    // is measured.
    spelled.alter = 0;
    note.step = step;
    note.octave = octave;
    // MidiNote works in whole semitones, so the part lost by rounding is added back. An alteration
    // of 0.5 rounds to 1 and contributes -0.5 here, which keeps the quarter tone.
    note.alter = sounding - spelled.MidiNote() + (note.alter - std::round(note.alter));
  }

  void ReadDirection() {
    while (xml_.readNextStartElement()) {
      if (xml_.name() == QLatin1String("sound")) {
        ReadSound();
        // ReadSound looks only at attributes and does not move the stream, so the caller has to
        // finish the element.
        xml_.skipCurrentElement();
      } else if (xml_.name() == QLatin1String("direction-type")) {
        while (xml_.readNextStartElement()) {
          if (xml_.name() == QLatin1String("metronome"))
            ReadMetronome();
          else if (xml_.name() == QLatin1String("dynamics") || xml_.name() == QLatin1String("wedge"))
            ReadDirectionMark(xml_, pendingMarks_, melody_.marks);
          else
            xml_.skipCurrentElement();
        }
      } else {
        xml_.skipCurrentElement();
      }
    }
  }

  void ReadSound() {
    bool ok = false;
    const double tempo = xml_.attributes().value(QLatin1String("tempo")).toDouble(&ok);
    // The first valid tempo wins. Keeping it apart from quartersPerMinute lets it override a
    // metronome mark read earlier and block those that come later.
    if (ok && tempo > 0 && tempo < 1000 && soundTempo_ == 0) soundTempo_ = tempo;
    if (soundTempo_ > 0) melody_.quartersPerMinute = soundTempo_;
  }

  // A metronome mark is the tempo when no <sound tempo> gives one.
  void ReadMetronome() {
    QString unit;
    int dots = 0;
    double perMinute = 0;
    while (xml_.readNextStartElement()) {
      if (xml_.name() == QLatin1String("beat-unit") && unit.isEmpty())
        unit = xml_.readElementText().trimmed();
      else if (xml_.name() == QLatin1String("beat-unit-dot")) {
        ++dots;
        xml_.skipCurrentElement();
      } else if (xml_.name() == QLatin1String("per-minute"))
        perMinute = xml_.readElementText().trimmed().toDouble();
      else
        xml_.skipCurrentElement();
    }
    // A dotted quarter at 60 has the value 3/8, so the tempo is 60 * 3/8 * 4 = 90 quarters. An
    // unknown unit yields 0 and the mark is ignored.
    const WholeFraction value = TypeValue(unit, dots);
    if (soundTempo_ == 0 && melody_.quartersPerMinute == 0 && perMinute > 0 && perMinute < 1000 && value.num > 0)
      melody_.quartersPerMinute = perMinute * value.ToDouble() * 4;
  }

  // The table must stay in rising order with the whole note at index 10, since the value is worked
  // out from the index. An unknown name returns 0.
  static WholeFraction TypeValue(const QString& type, int dots) {
    static const char* const kTypes[] = {"1024th", "512th",   "256th", "128th", "64th",  "32nd", "16th",
                                         "eighth", "quarter", "half",  "whole", "breve", "long"};
    for (int i = 0; i < 13; ++i) {
      if (type != QLatin1String(kTypes[i])) continue;
      // 1024th = 1/1024 of a whole; each next one doubles.
      WholeFraction v =
          i <= 10 ? WholeFraction::Of(1, int64_t{1} << (10 - i)) : WholeFraction::Of(int64_t{1} << (i - 10), 1);
      WholeFraction add = v;
      // Each dot adds half of what was added before: a quarter with two dots is 1/4 + 1/8 + 1/16 =
      // 7/16. Dots after the fourth are ignored.
      for (int d = 0; d < dots && d < 4; ++d) {
        add = WholeFraction::Of(add.num, add.den * 2);
        v.Add(add);
      }
      return v;
    }
    return {};
  }

  // On invalid text it returns 0 and sets overflow_. Reading goes on with that harmless length,
  // and Read refuses the file at the end.
  WholeFraction Duration(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || value < 0 || value > static_cast<double>(kMaxDuration)) {
      overflow_ = true;
      return {};
    }
    // Divisions count per quarter, hence four times as many per whole note: with 480 divisions,
    // 720 is 720/1920 = 3/8.
    return WholeFraction::Of(std::llround(value), divisions_ * 4);
  }

  // A sum that does not fit leaves the position where it was; overflow_ stays set until Read turns
  // it into a refusal.
  void Advance(WholeFraction& position, const WholeFraction& by) {
    if (!position.Add(by)) overflow_ = true;
  }

  // Gathers all children first and decides afterwards, because voice and staff may come after the
  // pitch and duration they govern. Position, chordBase and lastInVoice belong to the measure and
  // carry over from note to note.
  void ReadNote(WholeFraction& position, int& chordBase, bool& lastInVoice) {
    MelodyNote note;
    bool grace = false;
    bool chord = false;
    bool cue = false;
    bool pitched = false;
    QString voice = QStringLiteral("1");
    int staff = 1;
    int lyrics = 0;
    WholeFraction duration;
    while (xml_.readNextStartElement()) {
      const QStringView name = xml_.name();
      if (name == QLatin1String("grace")) {
        grace = true;
        xml_.skipCurrentElement();
      } else if (name == QLatin1String("chord")) {
        chord = true;
        xml_.skipCurrentElement();
      } else if (name == QLatin1String("cue")) {
        cue = true;
        xml_.skipCurrentElement();
      } else if (name == QLatin1String("pitch") || name == QLatin1String("unpitched")) {
        ReadPitch(note, name == QLatin1String("unpitched"));
        pitched = true;
      } else if (name == QLatin1String("rest")) {
        note.rest = true;
        xml_.skipCurrentElement();
      } else if (name == QLatin1String("duration")) {
        duration = Duration(xml_.readElementText());
      } else if (name == QLatin1String("tie")) {
        const QStringView type = xml_.attributes().value(QLatin1String("type"));
        if (type == QLatin1String("start")) note.tieStart = true;
        if (type == QLatin1String("stop")) note.tieStop = true;
        xml_.skipCurrentElement();
      } else if (name == QLatin1String("voice")) {
        voice = xml_.readElementText().trimmed();
      } else if (name == QLatin1String("type")) {
        note.type = xml_.readElementText().trimmed();
      } else if (name == QLatin1String("dot")) {
        ++note.dots;
        xml_.skipCurrentElement();
      } else if (name == QLatin1String("time-modification")) {
        while (xml_.readNextStartElement()) {
          // At least 1, so that neither side of the tuplet ratio can be 0.
          if (xml_.name() == QLatin1String("actual-notes"))
            note.tupletActual = std::max(xml_.readElementText().trimmed().toInt(), 1);
          else if (xml_.name() == QLatin1String("normal-notes"))
            note.tupletNormal = std::max(xml_.readElementText().trimmed().toInt(), 1);
          else
            xml_.skipCurrentElement();
        }
      } else if (name == QLatin1String("staff")) {
        staff = xml_.readElementText().trimmed().toInt();
      } else if (name == QLatin1String("lyric")) {
        // Later syllables are only counted here; they reach melody_.lyrics further down, once the
        // note is known to be kept.
        if (++lyrics == 1) {
          ReadLyric(note);
        } else {
          xml_.skipCurrentElement();
        }
      } else if (name == QLatin1String("notations")) {
        ReadNotations(note);
      } else {
        xml_.skipCurrentElement();
      }
    }
    if (!note.rest && !pitched) note.rest = true;  // neither pitch nor rest: silence
    // Comes before the chord comparison below, so both pitches compared are sounding ones.
    if (!note.rest) Transpose(note);
    if (voice.isEmpty()) voice = QStringLiteral("1");

    // The melody's voice is the voice of the first note on the first staff.
    if (melodyVoice_.isNull() && staff <= 1 && !grace && !cue) melodyVoice_ = voice;
    // A grace note before the first note belongs to it.
    const bool inVoice = staff <= 1 && (melodyVoice_.isNull() || voice == melodyVoice_);

    // Handled before anything moves position. lastInVoice is left as it is, so a third chord note
    // is judged by the same first note as the second.
    if (chord) {
      // A chord's note sounds with the previous one and does not move on.
      if (!lastInVoice || note.rest) {
        if (!note.rest && !grace && !lastInVoice) ++melody_.otherVoiceNotes;
        return;
      }
      if (grace) return;  // a chord of grace notes: its first note stands for it
      ++melody_.chordNotes;
      // The note that carries this chord was not stored, for example a cue note, so there is
      // nothing to compare.
      if (chordBase < 0) return;
      // The top note is kept, with its ties.
      MelodyNote& base = melody_.notes[static_cast<size_t>(chordBase)];
      // With C4, E4, G4 the stored note becomes E4 and then G4, and chordNotes rises by 2. Onset,
      // duration, lyric, chord symbol and marks remain those of the first note written.
      if (!base.rest && note.MidiNote() > base.MidiNote()) {
        base.step = note.step;
        base.alter = note.alter;
        base.octave = note.octave;
        base.tieStart = note.tieStart;
        base.tieStop = note.tieStop;
      }
      return;
    }
    if (grace) {
      // A grace note takes no time; of a chord of them the first is kept.
      lastInVoice = inVoice;
      // Keeps a following chord note from changing the main note stored before this grace note.
      chordBase = -1;
      if (!inVoice || note.rest) return;
      PushGrace(note, position);
      return;
    }
    // Taken before Advance, which moves position to the end of this note.
    const WholeFraction onset = Onset(position);
    // Applies to other voices, cue notes and rests as well, because the position is shared by
    // everything in the measure.
    Advance(position, duration);
    lastInVoice = inVoice;
    chordBase = -1;
    if (!inVoice) {
      if (!note.rest && !cue) ++melody_.otherVoiceNotes;
      return;
    }
    // Leaves before the pending chord symbol and marks are taken, so they wait for the next stored
    // note.
    if (cue || duration.num == 0) return;  // cue notes are not played
    melody_.lyrics += std::max(lyrics - 1, 0);
    TakeChordSymbol(note);
    note.onset = onset;
    note.duration = duration;
    note.measure = measureIndex_;
    // Must run before leftOut is added to the totals, since it may count a nested slur there.
    KeepSlurs(note);
    melody_.marks.Add(note.leftOut);
    melody_.notes.push_back(note);
    // An index rather than a pointer, because a later push_back may move the notes in memory.
    chordBase = static_cast<int>(melody_.notes.size()) - 1;
  }

  // A grace note of the voice at `position`, before the next note.
  void PushGrace(MelodyNote& note, const WholeFraction& position) {
    note.grace = true;
    // Takes dynamic and hairpin but not the chord symbol, which waits for the main note. The
    // position does not advance, so the grace note has the same onset as the note that follows it.
    TakeDirectionMarks(note);
    note.onset = Onset(position);
    note.measure = measureIndex_;
    KeepSlurs(note);
    melody_.marks.Add(note.leftOut);
    melody_.notes.push_back(note);
  }

  WholeFraction Onset(const WholeFraction& position) {
    WholeFraction onset = measureStart_;
    Advance(onset, position);
    return onset;
  }

  // Values that cannot be used leave the note's defaults, C4 without alteration. Unpitched notes
  // are placed by their display step and octave.
  void ReadPitch(MelodyNote& note, bool unpitched) {
    const QLatin1String stepName(unpitched ? "display-step" : "step");
    const QLatin1String octaveName(unpitched ? "display-octave" : "octave");
    while (xml_.readNextStartElement()) {
      const QStringView name = xml_.name();
      if (name == stepName) {
        const QString step = xml_.readElementText().trimmed().toUpper();
        // The length test is needed because contains would also accept an empty text or a run such
        // as CD.
        if (step.size() == 1 && QStringLiteral("CDEFGAB").contains(step)) note.step = step[0].toLatin1();
      } else if (name == QLatin1String("alter")) {
        const double alter = xml_.readElementText().trimmed().toDouble();
        if (std::isfinite(alter) && std::abs(alter) <= 3) note.alter = alter;
      } else if (name == octaveName) {
        bool ok = false;
        const int octave = xml_.readElementText().trimmed().toInt(&ok);
        if (ok && octave >= 0 && octave <= 9) note.octave = octave;
      } else {
        xml_.skipCurrentElement();
      }
    }
  }

  void ReadLyric(MelodyNote& note) {
    while (xml_.readNextStartElement()) {
      const QStringView name = xml_.name();
      if (name == QLatin1String("text")) {
        note.lyric += xml_.readElementText();  // several <text> of an elision are joined
      } else if (name == QLatin1String("syllabic") && note.syllabic.isEmpty()) {
        note.syllabic = xml_.readElementText().trimmed();
      } else if (name == QLatin1String("extend")) {
        const QStringView type = xml_.attributes().value(QLatin1String("type"));
        // A stop or continue only carries on a line begun earlier, so it does not start an
        // extender at this note.
        note.lyricExtend = type.isEmpty() || type == QLatin1String("start");
        xml_.skipCurrentElement();
      } else {
        xml_.skipCurrentElement();
      }
    }
  }

  void ReadNotations(MelodyNote& note) {
    while (xml_.readNextStartElement()) {
      if (xml_.name() == QLatin1String("tied")) {
        const QStringView type = xml_.attributes().value(QLatin1String("type"));
        // The same flags that the tie element sets, so a file that writes only one of the two
        // forms still has its ties.
        if (type == QLatin1String("start")) note.tieStart = true;
        if (type == QLatin1String("stop")) note.tieStop = true;
        xml_.skipCurrentElement();
      } else {
        ReadNotationMark(xml_, note.marks, note.leftOut);
      }
    }
  }

  QXmlStreamReader xml_;
  MusicXmlMelody melody_;
  // Once this is not empty, the measure and part loops stop and Read returns it as the reason.
  QString failure_;
  bool overflow_ = false;
  int64_t divisions_ = 1;
  WholeFraction measureStart_;
  int measureIndex_ = 0;
  int partCount_ = 0;
  QString melodyPartId_;  // null until the first part is met
  bool sawPart_ = false;
  QString melodyVoice_;  // null until the first note of the first staff
  double soundTempo_ = 0;
  QString pendingChord_;       // a chord symbol read, for the next note of the voice
  EventExtras pendingMarks_;   // a dynamic and a hairpin read, for the next note of the voice
  bool slurOpen_ = false;      // a slur of the voice runs
  int nestedSlurs_ = 0;        // slurs begun inside it, left out, whose ends are still to come
  int transposeDiatonic_ = 0;  // from the written to the sounding pitch
  int transposeChromatic_ = 0;
};

// Skips a UTF-8 byte order mark and white space before comparing. If nothing is left, mid gives an
// empty array and there is no match.
bool StartsWithAfterSpace(const QByteArray& bytes, const char* prefix) {
  qsizetype i = 0;
  if (bytes.startsWith("\xEF\xBB\xBF")) i = 3;
  while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) ++i;
  return bytes.mid(i, static_cast<qsizetype>(std::strlen(prefix))) == prefix;
}

}  // namespace

// Makes the denominator positive and reduces, which operator== needs as it compares the fields:
// 0/8 becomes 0/1 and 6/16 becomes 3/8. A denominator of 0 gives zero.
WholeFraction WholeFraction::Of(int64_t num, int64_t den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  if (den == 0) return {};
  const int64_t g = std::gcd(num < 0 ? -num : num, den);
  return {num / (g == 0 ? 1 : g), den / (g == 0 ? 1 : g)};
}

// Uses the least common denominator: for 1/6 + 1/4 the gcd is 2, the denominator 12 and the sum 2
// + 3, so 5/12. Nothing is assigned until every step has fitted, and the bound applies before the
// sum is reduced.
bool WholeFraction::Add(const WholeFraction& o) {
  const int64_t g = std::gcd(den, o.den);
  const int64_t factor = o.den / g;
  int64_t newDen = 0;
  int64_t a = 0;
  int64_t b = 0;
  int64_t sum = 0;
  if (__builtin_mul_overflow(den, factor, &newDen) || newDen > kMaxDenominator ||
      __builtin_mul_overflow(num, factor, &a) || __builtin_mul_overflow(o.num, den / g, &b) ||
      __builtin_add_overflow(a, b, &sum))
    return false;
  *this = Of(sum, newDen);
  return true;
}

// Cross-multiplies in 128 bits, where two 64-bit factors cannot overflow. The direction holds only
// for positive denominators: 1/3 < 3/8 because 8 < 9.
bool WholeFraction::operator<(const WholeFraction& o) const {
  return static_cast<__int128>(num) * o.den < static_cast<__int128>(o.num) * den;
}

int MelodyNote::MidiNote() const {
  // C4 is 5 * 12 = 60; B3 with alteration 1 is 48 + 11 + 1, also 60.
  return (octave + 1) * 12 + StepSemitone(step) + static_cast<int>(std::lround(alter));
}

Result<MusicXmlMelody> ReadMusicXml(const QByteArray& xml) {
  if (xml.size() > kMaxMusicXmlBytes)
    return Fail(
        QCoreApplication::translate("MusicXmlReader", "il file MusicXML è troppo grande (%1 byte, al massimo %2)")
            .arg(xml.size())
            .arg(kMaxMusicXmlBytes));
  return MelodyReader(xml).Read();
}

bool HasMusicXmlFileExtension(const QString& path) {
  // Without a slash lastIndexOf gives -1, so the name is the whole path. Cutting it off keeps dots
  // in folder names out of the test.
  const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  for (const char* ext : {".musicxml", ".xml", ".mxl"})
    if (fileName.endsWith(QLatin1String(ext), Qt::CaseInsensitive)) return true;
  return false;
}

bool LooksLikeMusicXml(const QByteArray& bytes) {
  // The signature of a ZIP archive, the container of .mxl files.
  if (bytes.startsWith("PK\x03\x04")) return true;
  // UTF-16 XML begins with a byte order mark and '<'.
  if (bytes.startsWith("\xFF\xFE<") || bytes.startsWith(QByteArray("\xFE\xFF\x00<", 4))) return true;
  // Only a first guess, since other XML passes too; the root element is checked when the file is
  // read.
  return StartsWithAfterSpace(bytes, "<");
}

}  // namespace pentara
