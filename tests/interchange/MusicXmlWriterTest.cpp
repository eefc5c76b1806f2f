// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QXmlStreamReader>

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
};

struct ReadScore {
  QString doctype;
  QString version;
  QString title;
  QString partName;
  QString divisions, fifths, beats, beatType, clefSign, clefLine, tempo;
  std::vector<int> measureDurations;
  std::vector<ReadNote> notes;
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
    else if (name == u"measure")
      s.measureDurations.push_back(0);
    else if (name == u"note") {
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
      else if (name == u"accidental")
        note->accidental = text();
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

}  // namespace
}  // namespace pentara
