// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include "NotatedScore.h"
#include "ScoreBuilder.h"
#include "interchange/MusicXmlWriter.h"

namespace pentara {
namespace {

// What a reader finds in one <note>.
struct ReadNote {
  int measure = 0;
  bool rest = false;
  QString step;
  int alter = 0;
  int octave = 0;
  int duration = 0;
  QString type;
  bool dot = false;
  QStringList ties;  // <tie type>
  QStringList tied;  // <tied type> in <notations>
  QString accidental;
  bool triplet = false;  // <time-modification> 3 in 2
  QStringList tuplets;   // <tuplet type>
  bool grace = false;
};

// A <barline> of a measure.
struct ReadBarline {
  int measure = 0;
  QString location, style, repeat, endingNumber, endingType, endingText;
};

struct ReadScore {
  QString doctype;
  QString version;
  QString title;
  QString partName;
  QString divisions, fifths, beats, beatType, clefSign, clefLine, tempo;
  QString composer;
  std::vector<int> measureDurations;
  QStringList measureNumbers;  // number, with "*" for implicit measures
  std::vector<ReadNote> notes;
  std::vector<ReadBarline> barlines;
  int accidentals = 0;
};

ReadScore Read(const QByteArray& xml) {
  ReadScore s;
  QXmlStreamReader r(xml);
  ReadNote* note = nullptr;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isDTD()) s.doctype = r.dtdName().toString();
    if (!r.isStartElement()) continue;
    const QStringView name = r.name();
    auto text = [&r] { return r.readElementText(); };
    if (name == u"score-partwise")
      s.version = r.attributes().value(QStringLiteral("version")).toString();
    else if (name == u"work-title")
      s.title = text();
    else if (name == u"part-name")
      s.partName = text();
    else if (name == u"divisions")
      s.divisions = text();
    else if (name == u"fifths")
      s.fifths = text();
    else if (name == u"beats")
      s.beats = text();
    else if (name == u"beat-type")
      s.beatType = text();
    else if (name == u"sign")
      s.clefSign = text();
    else if (name == u"line")
      s.clefLine = text();
    else if (name == u"sound")
      s.tempo = r.attributes().value(QStringLiteral("tempo")).toString();
    else if (name == u"creator")
      s.composer = text();
    else if (name == u"measure") {
      s.measureDurations.push_back(0);
      s.measureNumbers << r.attributes().value(QStringLiteral("number")).toString() +
                              (r.attributes().value(QStringLiteral("implicit")) == u"yes" ? QStringLiteral("*")
                                                                                          : QString());
      note = nullptr;
    } else if (name == u"barline") {
      s.barlines.emplace_back();
      s.barlines.back().measure = static_cast<int>(s.measureDurations.size());
      s.barlines.back().location = r.attributes().value(QStringLiteral("location")).toString();
      note = nullptr;
    } else if (name == u"bar-style")
      s.barlines.back().style = text();
    else if (name == u"repeat")
      s.barlines.back().repeat = r.attributes().value(QStringLiteral("direction")).toString();
    else if (name == u"ending") {
      ReadBarline& b = s.barlines.back();
      b.endingNumber = r.attributes().value(QStringLiteral("number")).toString();
      b.endingType = r.attributes().value(QStringLiteral("type")).toString();
      b.endingText = text();
    } else if (name == u"note") {
      s.notes.emplace_back();
      note = &s.notes.back();
      note->measure = static_cast<int>(s.measureDurations.size());
    } else if (note) {
      if (name == u"rest")
        note->rest = true;
      else if (name == u"step")
        note->step = text();
      else if (name == u"alter")
        note->alter = text().toInt();
      else if (name == u"octave")
        note->octave = text().toInt();
      else if (name == u"duration") {
        note->duration = text().toInt();
        s.measureDurations.back() += note->duration;
      } else if (name == u"type")
        note->type = text();
      else if (name == u"dot")
        note->dot = true;
      else if (name == u"tie")
        note->ties << r.attributes().value(QStringLiteral("type")).toString();
      else if (name == u"tied")
        note->tied << r.attributes().value(QStringLiteral("type")).toString();
      else if (name == u"accidental") {
        note->accidental = text();
        ++s.accidentals;
      } else if (name == u"time-modification")
        note->triplet = true;
      else if (name == u"actual-notes")
        EXPECT_EQ(text(), QStringLiteral("3"));
      else if (name == u"normal-notes")
        EXPECT_EQ(text(), QStringLiteral("2"));
      else if (name == u"tuplet")
        note->tuplets << r.attributes().value(QStringLiteral("type")).toString();
      else if (name == u"grace")
        note->grace = true;
    }
  }
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  return s;
}

TEST(MusicXmlWriter, HeaderPartAndAttributes) {
  ScoreEventStore store;
  test_scores::Fill(store, {{8, 2}});
  const QByteArray xml = WriteMusicXml(store, QStringLiteral("canzone.tvm"));
  EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\""));
  const ReadScore s = Read(xml);
  EXPECT_EQ(s.doctype, QStringLiteral("score-partwise"));
  EXPECT_TRUE(
      xml.contains("<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 Partwise//EN\" "
                   "\"http://www.musicxml.org/dtds/partwise.dtd\">"));
  EXPECT_EQ(s.version, QStringLiteral("4.0"));
  EXPECT_EQ(s.title, QStringLiteral("canzone.tvm"));
  EXPECT_EQ(s.partName, QStringLiteral("Melodia"));
  EXPECT_EQ(s.divisions, QStringLiteral("4"));
  EXPECT_EQ(s.fifths, QStringLiteral("0"));
  EXPECT_EQ(s.beats, QStringLiteral("4"));
  EXPECT_EQ(s.beatType, QStringLiteral("4"));
  EXPECT_EQ(s.clefSign, QStringLiteral("G"));
  EXPECT_EQ(s.clefLine, QStringLiteral("2"));
  EXPECT_EQ(s.tempo, QStringLiteral("187.5"));
  // The piano is named as the part's instrument; the default tempo has no mark.
  EXPECT_TRUE(xml.contains("<score-instrument id=\"P1-I1\">"));
  EXPECT_TRUE(xml.contains("<midi-program>1</midi-program>"));
  EXPECT_FALSE(xml.contains("<metronome"));
  // Middle C, then the rests that fill the bar.
  ASSERT_EQ(s.notes.size(), 2u);
  EXPECT_EQ(s.notes[0].step, QStringLiteral("C"));
  EXPECT_EQ(s.notes[0].octave, 4);
  EXPECT_EQ(s.notes[0].type, QStringLiteral("quarter"));
  EXPECT_TRUE(s.notes[1].rest);
  EXPECT_EQ(s.notes[1].type, QStringLiteral("half"));
  EXPECT_TRUE(s.notes[1].dot);
}

TEST(MusicXmlWriter, TitleIsEscapedAndLeftOutWhenEmpty) {
  ScoreEventStore store;
  const QByteArray named = WriteMusicXml(store, QStringLiteral("a<b>&\"c\".tvm"));
  EXPECT_EQ(Read(named).title, QStringLiteral("a<b>&\"c\".tvm"));
  EXPECT_FALSE(WriteMusicXml(store, QString()).contains("<work>"));
}

TEST(MusicXmlWriter, NotesSharpsTiesAndRests) {
  ScoreEventStore store;
  // F#4 quarter, F4 quarter (natural after the sharp), C#5 eighth, rest eighth,
  // a whole G#3 from the middle of bar 1 (tied across the barline), then a
  // whole rest from the middle of bar 2 (split, not tied), F#4 sixteenth.
  test_scores::Fill(store, {{14, 2}, {13, 2}, {21, 1}, {0, 1}, {4, 4}, {0, 4}, {14, 0}});
  const ReadScore s = Read(WriteMusicXml(store, QStringLiteral("x")));
  for (size_t m = 0; m < s.measureDurations.size(); ++m) EXPECT_EQ(s.measureDurations[m], 16) << "measure " << m + 1;
  ASSERT_EQ(s.measureDurations.size(), 3u);

  ASSERT_GE(s.notes.size(), 9u);
  const ReadNote& fSharp = s.notes[0];
  EXPECT_EQ(fSharp.step, QStringLiteral("F"));
  EXPECT_EQ(fSharp.alter, 1);
  EXPECT_EQ(fSharp.octave, 4);
  EXPECT_EQ(fSharp.duration, 4);
  EXPECT_EQ(fSharp.accidental, QStringLiteral("sharp"));
  const ReadNote& f = s.notes[1];
  EXPECT_EQ(f.step, QStringLiteral("F"));
  EXPECT_EQ(f.alter, 0);
  EXPECT_EQ(f.accidental, QStringLiteral("natural"));
  const ReadNote& cSharp = s.notes[2];
  EXPECT_EQ(cSharp.step, QStringLiteral("C"));
  EXPECT_EQ(cSharp.octave, 5);
  EXPECT_EQ(cSharp.type, QStringLiteral("eighth"));
  EXPECT_EQ(cSharp.duration, 2);
  EXPECT_TRUE(s.notes[3].rest);
  EXPECT_EQ(s.notes[3].duration, 2);

  // The whole G#3 at position 12: a quarter tied to a dotted half.
  const ReadNote& first = s.notes[4];
  const ReadNote& second = s.notes[5];
  EXPECT_EQ(first.measure, 1);
  EXPECT_EQ(second.measure, 2);
  EXPECT_EQ(first.step, QStringLiteral("G"));
  EXPECT_EQ(first.octave, 3);
  EXPECT_EQ(first.duration, 4);
  EXPECT_EQ(first.ties, QStringList{QStringLiteral("start")});
  EXPECT_EQ(first.tied, QStringList{QStringLiteral("start")});
  EXPECT_EQ(first.accidental, QStringLiteral("sharp"));
  EXPECT_EQ(second.step, QStringLiteral("G"));
  EXPECT_EQ(second.alter, 1);
  EXPECT_EQ(second.duration, 12);
  EXPECT_EQ(second.type, QStringLiteral("half"));
  EXPECT_TRUE(second.dot);
  EXPECT_EQ(second.ties, QStringList{QStringLiteral("stop")});
  EXPECT_EQ(second.tied, QStringList{QStringLiteral("stop")});
  EXPECT_TRUE(second.accidental.isEmpty());  // a tied continuation shows none

  // The whole rest at position 12 of bar 2: a quarter rest, then a dotted half rest.
  EXPECT_TRUE(s.notes[6].rest);
  EXPECT_EQ(s.notes[6].duration, 4);
  EXPECT_TRUE(s.notes[6].ties.isEmpty());
  EXPECT_TRUE(s.notes[7].rest);
  EXPECT_EQ(s.notes[7].measure, 3);
  EXPECT_EQ(s.notes[7].duration, 12);
  // The F#4 sixteenth shows its sharp again in a new bar.
  EXPECT_EQ(s.notes[8].type, QStringLiteral("16th"));
  EXPECT_EQ(s.notes[8].accidental, QStringLiteral("sharp"));
}

TEST(MusicXmlWriter, NoteTiedBothWaysHasStopThenStart) {
  ScoreEventStore store;
  test_scores::Fill(store, {{0, 0}, {30, 4}});  // whole A#5 at position 1: 3 + 12 + 1
  const ReadScore s = Read(WriteMusicXml(store, QString()));
  ASSERT_GE(s.notes.size(), 4u);
  const QStringList both{QStringLiteral("stop"), QStringLiteral("start")};
  EXPECT_EQ(s.notes[2].ties, both);
  EXPECT_EQ(s.notes[2].tied, both);
  EXPECT_EQ(s.notes[2].duration, 12);
  EXPECT_EQ(s.notes[3].ties, QStringList{QStringLiteral("stop")});
  EXPECT_EQ(s.notes[3].measure, 2);
}

using test_scores::E;
using test_scores::N;
using test_scores::R;
using namespace test_scores;

ReadScore ReadNotated(const std::vector<E>& events, const ScoreProperties& properties, QByteArray* xml = nullptr) {
  ScoreEventStore store;
  FillNotated(store, events, properties);
  const QByteArray written = WriteMusicXml(store, QStringLiteral("x.tvm"));
  if (xml) *xml = written;
  return Read(written);
}

TEST(MusicXmlWriter, DottedQuarterEighthHalfBarInTheScoresMetre) {
  const ReadScore s = ReadNotated({N("E4", k4).Dot(), N("D4", k8), N("D4", k2), N("C4", k2).Dot(), R(k4)}, Props(4, 4));
  EXPECT_EQ(s.beats, QStringLiteral("4"));
  EXPECT_EQ(s.divisions, QStringLiteral("4"));
  EXPECT_EQ(s.measureDurations, (std::vector<int>{16, 16}));
  ASSERT_EQ(s.notes.size(), 5u);
  const std::pair<const char*, int> values[] = {
      {"quarter", 6}, {"eighth", 2}, {"half", 8}, {"half", 12}, {"quarter", 4}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(s.notes[i].type, QLatin1String(values[i].first)) << i;
    EXPECT_EQ(s.notes[i].duration, values[i].second) << i;
    EXPECT_EQ(s.notes[i].dot, i == 0 || i == 3) << i;
    EXPECT_TRUE(s.notes[i].ties.isEmpty()) << i;
  }
  // In 3/4 the half crosses the barline: a quarter tied to a quarter.
  const ReadScore waltz = ReadNotated({N("E4", k4).Dot(), N("D4", k8), N("D4", k2)}, Props(3, 4));
  EXPECT_EQ(waltz.beats, QStringLiteral("3"));
  EXPECT_EQ(waltz.measureDurations, (std::vector<int>{12, 12}));
  ASSERT_GE(waltz.notes.size(), 4u);
  EXPECT_EQ(waltz.notes[2].ties, QStringList{QStringLiteral("start")});
  EXPECT_EQ(waltz.notes[2].tied, QStringList{QStringLiteral("start")});
  EXPECT_EQ(waltz.notes[3].measure, 2);
  EXPECT_EQ(waltz.notes[3].ties, QStringList{QStringLiteral("stop")});
  EXPECT_EQ(waltz.notes[3].type, QStringLiteral("quarter"));
}

TEST(MusicXmlWriter, TripletsHaveTheirTimeModificationAndBracket) {
  // Eighth triplets (a rest among them), then quarter triplets whose last
  // note is tied over the barline of 2/4.
  const ReadScore s =
      ReadNotated({N("C5", k8).Triplet(), N("D5", k8).Triplet(), R(k8).Triplet(), N("E5", k4), N("F5", k4).Triplet(),
                   N("G5", k4).Triplet(), N("A5", k4).Triplet().Tie(), N("A5", k4)},
                  Props(2, 4));
  EXPECT_EQ(s.divisions, QStringLiteral("12"));  // an eighth of a triplet is a third of a quarter
  ASSERT_EQ(s.notes.size(), 9u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(s.notes[i].triplet) << i;
    EXPECT_EQ(s.notes[i].duration, 4) << i;
    EXPECT_EQ(s.notes[i].type, QStringLiteral("eighth")) << i;
  }
  EXPECT_TRUE(s.notes[2].rest);
  EXPECT_EQ(s.notes[0].tuplets, QStringList{QStringLiteral("start")});
  EXPECT_TRUE(s.notes[1].tuplets.isEmpty());
  EXPECT_EQ(s.notes[2].tuplets, QStringList{QStringLiteral("stop")});
  EXPECT_FALSE(s.notes[3].triplet);
  EXPECT_EQ(s.notes[4].duration, 8);
  EXPECT_EQ(s.notes[4].tuplets, QStringList{QStringLiteral("start")});
  EXPECT_EQ(s.notes[6].tuplets, QStringList{QStringLiteral("stop")});
  EXPECT_EQ(s.notes[6].ties, QStringList{QStringLiteral("start")});
  EXPECT_EQ(s.notes[7].measure, 3);
  EXPECT_EQ(s.notes[7].ties, QStringList{QStringLiteral("stop")});
  EXPECT_EQ(s.measureDurations, (std::vector<int>{24, 24, 24}));
}

TEST(MusicXmlWriter, AnAccidentalOnlyWhereThePageShowsOne) {
  // F#4 four times in a bar, then F4: one sharp and one natural, where the
  // writer of before wrote five accidentals. The next bar shows the sharp again.
  const std::vector<E> events = {N("F#4", k8), N("F#4", k8), N("F#4", k8), N("F#4", k8), N("F4", k2), N("F#4", k1)};
  const ReadScore metred = ReadNotated(events, Props(4, 4));
  ASSERT_EQ(metred.notes.size(), 6u);
  EXPECT_EQ(metred.accidentals, 3);
  EXPECT_EQ(metred.notes[0].accidental, QStringLiteral("sharp"));
  EXPECT_EQ(metred.notes[4].accidental, QStringLiteral("natural"));
  EXPECT_EQ(metred.notes[5].accidental, QStringLiteral("sharp"));
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(metred.notes[i].alter, i == 4 ? 0 : 1) << i;
  // Without a metre every note stands on its own on the page, as before: a
  // sharp on each, and the natural a reader of 4/4 measures needs.
  const ReadScore free = ReadNotated(events, ScoreProperties{});
  EXPECT_EQ(free.accidentals, 6);
}

TEST(MusicXmlWriter, KeySignaturesAndSpelledPitches) {
  struct Note {
    const char* step;
    int alter;
    const char* accidental;
  };
  struct Case {
    int fifths;
    std::vector<E> events;
    std::vector<Note> notes;
  };
  const Case cases[] = {
      // E flat major: E flat and A flat as the key has them, A natural shown.
      {-3,
       {N("Eb4", k4).Spell(-1), N("Ab4", k4).Spell(-1), N("A4", k4), N("Ab4", k4).Spell(-1)},
       {{"E", -1, ""}, {"A", -1, ""}, {"A", 0, "natural"}, {"A", -1, "flat"}}},
      // D major: F sharp without a sign, F natural with one; a flat spelling
      // of a black key shows its flat.
      {2,
       {N("F#4", k4), N("F4", k4), N("Gb4", k4).Spell(-1), N("C#5", k4)},
       {{"F", 1, ""}, {"F", 0, "natural"}, {"G", -1, "flat"}, {"C", 1, ""}}},
      // C major: a black key unspelled is a sharp; spelled, a flat.
      {0, {N("A#4", k4), N("Bb4", k4).Spell(-1)}, {{"A", 1, "sharp"}, {"B", -1, "flat"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fifths);
    const ReadScore s = ReadNotated(c.events, Props(4, 4, c.fifths));
    EXPECT_EQ(s.fifths, QString::number(c.fifths));
    ASSERT_GE(s.notes.size(), c.notes.size());
    for (size_t i = 0; i < c.notes.size(); ++i) {
      EXPECT_EQ(s.notes[i].step, QLatin1String(c.notes[i].step)) << i;
      EXPECT_EQ(s.notes[i].alter, c.notes[i].alter) << i;
      EXPECT_EQ(s.notes[i].accidental, QLatin1String(c.notes[i].accidental)) << i;
    }
  }
}

TEST(MusicXmlWriter, PickupRepeatAndTwoEndings) {
  // 3/4: |: G4 (pickup) | C5 D5 E5 | 1. F5 :| 2. G5 ||
  QByteArray xml;
  const ReadScore s = ReadNotated({N("G4", k4).RepeatStart(), N("C5", k4), N("D5", k4), N("E5", k4),
                                   N("F5", k2).Dot().Ending(1).RepeatEnd(), N("G5", k2).Ending(2)},
                                  Props(3, 4, 0, Fraction(1, 4)), &xml);
  EXPECT_EQ(s.measureNumbers, (QStringList{"0*", "1", "2", "3"}));
  EXPECT_EQ(s.measureDurations, (std::vector<int>{4, 12, 12, 8}));  // the last bar is short by the pickup
  ASSERT_EQ(s.barlines.size(), 5u);
  const ReadBarline& forward = s.barlines[0];
  EXPECT_EQ(forward.measure, 1);
  EXPECT_EQ(forward.location, QStringLiteral("left"));
  EXPECT_EQ(forward.style, QStringLiteral("heavy-light"));
  EXPECT_EQ(forward.repeat, QStringLiteral("forward"));
  const ReadBarline& firstStart = s.barlines[1];
  EXPECT_EQ(firstStart.measure, 3);
  EXPECT_EQ(firstStart.endingNumber, QStringLiteral("1"));
  EXPECT_EQ(firstStart.endingType, QStringLiteral("start"));
  EXPECT_EQ(firstStart.endingText, QStringLiteral("1."));
  const ReadBarline& backward = s.barlines[2];
  EXPECT_EQ(backward.location, QStringLiteral("right"));
  EXPECT_EQ(backward.style, QStringLiteral("light-heavy"));
  EXPECT_EQ(backward.repeat, QStringLiteral("backward"));
  EXPECT_EQ(backward.endingType, QStringLiteral("stop"));
  EXPECT_EQ(s.barlines[3].measure, 4);
  EXPECT_EQ(s.barlines[3].endingNumber, QStringLiteral("2"));
  EXPECT_EQ(s.barlines[3].endingType, QStringLiteral("start"));
  // The last ending is open at its end, on the final barline.
  EXPECT_EQ(s.barlines[4].endingType, QStringLiteral("discontinue"));
  EXPECT_EQ(s.barlines[4].style, QStringLiteral("light-heavy"));
  EXPECT_TRUE(s.barlines[4].repeat.isEmpty());
  // A left barline comes before the notes of its measure.
  EXPECT_LT(xml.indexOf("<repeat direction=\"forward\"/>"), xml.indexOf("<step>C</step>"));
}

TEST(MusicXmlWriter, TitleComposerTempoAndInstrumentFromTheScore) {
  ScoreEventStore store;
  ScoreProperties p = Props(6, 8);
  p.title = "Ninna nanna <&>";
  p.composer = "Anonimo";
  p.tempo = 96;
  p.program = 73;
  FillNotated(store, {N("C5", k4).Dot()}, p);
  const QByteArray xml = WriteMusicXml(store, QStringLiteral("file.tvm"));
  const ReadScore s = Read(xml);
  EXPECT_EQ(s.title, QStringLiteral("Ninna nanna <&>"));
  EXPECT_EQ(s.composer, QStringLiteral("Anonimo"));
  EXPECT_EQ(s.tempo, QStringLiteral("96"));
  EXPECT_EQ(s.beats, QStringLiteral("6"));
  EXPECT_EQ(s.beatType, QStringLiteral("8"));
  EXPECT_TRUE(xml.contains("<midi-program>74</midi-program>"));
  EXPECT_TRUE(xml.contains("<creator type=\"composer\">Anonimo</creator>"));
  // The stated tempo is a metronome mark over the first measure, its sound with
  // it: in 6/8 the mark counts dotted quarters, the sound quarters.
  const qsizetype mark = xml.indexOf(
      "<direction placement=\"above\"><direction-type><metronome parentheses=\"no\"><beat-unit>quarter</beat-unit>"
      "<beat-unit-dot/><per-minute>64</per-minute></metronome></direction-type><sound tempo=\"96\"/></direction>");
  EXPECT_GT(mark, xml.indexOf("</attributes>"));
  EXPECT_LT(mark, xml.indexOf("<note"));
  p.tempo = 84.5;
  FillNotated(store, {N("C5", k4).Dot()}, p);
  EXPECT_TRUE(WriteMusicXml(store, QStringLiteral("file.tvm")).contains("<per-minute>56.33</per-minute>"));
  p.metre = {3, 4};
  FillNotated(store, {N("C5", k4)}, p);
  const QByteArray quarters = WriteMusicXml(store, QStringLiteral("file.tvm"));
  EXPECT_TRUE(quarters.contains("<beat-unit>quarter</beat-unit><per-minute>84.5</per-minute>")) << quarters.data();
}

}  // namespace
}  // namespace pentara
