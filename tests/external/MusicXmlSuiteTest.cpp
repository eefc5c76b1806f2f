// SPDX-License-Identifier: GPL-3.0-or-later
// The public MusicXML test suite (MIT licence, see its LICENSE and README):
// files that show one treble melody import with the pitches and values their
// own description gives; what a score cannot show is counted in the notice;
// no file crashes the import or is refused without a reason.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <utility>
#include <vector>

#include "interchange/MelodyReduction.h"
#include "interchange/MusicXmlImport.h"
#include "model/MusicTables.h"
#include "model/NoteValue.h"

namespace pentara {
namespace {

QString SuiteFolder() { return QStringLiteral(PENTARA_TESTSUITES_DIR "/musicxml/xmlFiles"); }

Result<ImportedScore> ImportSuiteFile(const char* name) {
  QFile f(SuiteFolder() + QLatin1Char('/') + QLatin1String(name));
  if (!f.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("missing"));
  return ImportMusicXml(f.readAll());
}

struct Melody {
  std::vector<int> notes;   // MIDI notes of the notes, moved into F3..E6
  std::vector<int> values;  // duration index of every event
  int rests = 0;
  Fraction length;  // of all events
  int ties = 0;
};

Melody MelodyOf(const ImportedScore& s) {
  Melody m;
  for (const ScoreFields& e : s.events) {
    if (e[0] == 0) {
      ++m.rests;
    } else {
      m.notes.push_back(e[0] + MidiBaseNote);
    }
    m.values.push_back(e[1]);
    m.length += EventLength(e[1], e.extras);
    if (e.extras.tieToNext) ++m.ties;
  }
  return m;
}

std::vector<int> Moved(const std::vector<int>& midiNotes) {
  std::vector<int> keys;
  bool moved = false;
  for (int n : midiNotes) keys.push_back(KeyForMidiNote(n, &moved) + MidiBaseNote);
  return keys;
}

class MusicXmlSuite : public testing::Test {
 protected:
  void SetUp() override {
    if (!QDir(SuiteFolder()).exists()) GTEST_SKIP() << "no copy of the suite at " << SuiteFolder().toStdString();
  }
};

TEST_F(MusicXmlSuite, PitchesAsDescribed) {
  // 01a: "All pitches from G to c'''' in ascending steps; first without
  // accidentals, then with a sharp and then with a flat".
  const Result<ImportedScore> r = ImportSuiteFile("01a-Pitches-Pitches.xml");
  ASSERT_TRUE(r) << r.reason().toStdString();
  const Melody m = MelodyOf(r.value());
  std::vector<int> naturals;
  for (int octave = 2; octave <= 7; ++octave)
    for (int step : {0, 2, 4, 5, 7, 9, 11}) {
      const int note = (octave + 1) * 12 + step;
      if (note >= 43 && note <= 96) naturals.push_back(note);  // G2 .. C7
    }
  ASSERT_EQ(naturals.size(), 32u);
  std::vector<int> expected = naturals;
  for (int n : naturals) expected.push_back(n + 1);
  for (int n : naturals) expected.push_back(n - 1);
  ASSERT_GE(m.notes.size(), expected.size());
  EXPECT_EQ(std::vector<int>(m.notes.begin(), m.notes.begin() + 96), Moved(expected));
  for (int v : m.values) EXPECT_EQ(v, 2);
  EXPECT_GT(r.value().report.movedNotes, 0);

  // 72a: a trumpet in B flat "shows the C major scale" as it sounds.
  const Result<ImportedScore> trumpet = ImportSuiteFile("72a-TransposingInstruments.xml");
  ASSERT_TRUE(trumpet);
  EXPECT_EQ(MelodyOf(trumpet.value()).notes, (std::vector<int>{60, 62, 64, 65, 67, 69, 71, 72}));
  EXPECT_EQ(trumpet.value().properties.keyFifths, 0);
  EXPECT_EQ(trumpet.value().report.droppedParts, 2);

  // 12aa: "Four traditional clefs": the same C4 in each.
  const Result<ImportedScore> clefs = ImportSuiteFile("12aa-Clefs_Pitch_Traditional.xml");
  ASSERT_TRUE(clefs);
  EXPECT_EQ(MelodyOf(clefs.value()).notes, std::vector<int>(4, 60));
}

TEST_F(MusicXmlSuite, ValuesRestsAndMeasuresAsDescribed) {
  // 02a: "All different rest lengths": rests only.
  const Result<ImportedScore> rests = ImportSuiteFile("02a-Rests-Durations.xml");
  ASSERT_TRUE(rests);
  const Melody restMelody = MelodyOf(rests.value());
  EXPECT_TRUE(restMelody.notes.empty());
  EXPECT_GE(restMelody.rests, 10);

  // 03c: divisions change twice within two measures of 4/4: nothing is lost.
  const Result<ImportedScore> divisions = ImportSuiteFile("03c-Rhythm-DivisionChange.xml");
  ASSERT_TRUE(divisions);
  EXPECT_EQ(MelodyOf(divisions.value()).length, Fraction(2));
  EXPECT_EQ(divisions.value().report.approximatedNotes, 0);

  // 33b: "Two simple tied whole notes".
  const Result<ImportedScore> tie = ImportSuiteFile("33b-Spanners-Tie.xml");
  ASSERT_TRUE(tie);
  EXPECT_EQ(MelodyOf(tie.value()).values, (std::vector<int>{4, 4}));
  EXPECT_EQ(MelodyOf(tie.value()).rests, 0);
  EXPECT_EQ(MelodyOf(tie.value()).ties, 1);

  // 46d: "A 3/8 pickup measure".
  const Result<ImportedScore> pickup = ImportSuiteFile("46d-PickupMeasure-ImplicitMeasures.xml");
  ASSERT_TRUE(pickup);
  EXPECT_EQ(pickup.value().properties.pickup, Fraction(3, 8));
  // 46f: "the first and third measures contain only two quarters".
  const Result<ImportedScore> incomplete = ImportSuiteFile("46f-IncompleteMeasures.xml");
  ASSERT_TRUE(incomplete);
  const Melody short46f = MelodyOf(incomplete.value());
  EXPECT_EQ(short46f.rests, 0);
  EXPECT_EQ(short46f.notes.size(), 12u);

  // 13a: "from 7 flats to 7 sharps": the first key is 7 flats.
  const Result<ImportedScore> keys = ImportSuiteFile("13a-KeySignatures.xml");
  ASSERT_TRUE(keys);
  EXPECT_EQ(keys.value().properties.keyFifths, -7);
  EXPECT_EQ(keys.value().properties.metre, (Metre{2, 4}));
}

TEST_F(MusicXmlSuite, WhatTheScoreCannotShowIsCounted) {
  const struct {
    const char* file;
    int ImportReport::*count;
    int atLeast;
    const char* notice;
  } cases[] = {
      {"21b-Chords-TwoNotes.xml", &ImportReport::droppedChordNotes, 8, "note di accordi"},
      {"23a-Tuplets.xml", &ImportReport::approximatedNotes, 5, "approssimate alla semicroma"},
      {"41a-MultiParts-Partorder.xml", &ImportReport::droppedParts, 3, "altre parti"},
      {"43a-PianoStaff.xml", &ImportReport::droppedVoiceNotes, 1, "un'altra voce"},
      {"42a-MultiVoice-TwoVoicesOnStaff-Lyrics.xml", &ImportReport::droppedVoiceNotes, 6, "altre voci"},
      {"61b-MultipleLyrics.xml", &ImportReport::droppedLyrics, 10, "sillabe di altre strofe"},
      {"71a-Chordnames.xml", &ImportReport::droppedHarmonies, 4, "sigle di accordi"},  // degrees, dim7
      {"12ad-Clefs-Extreme-Octave.xml", &ImportReport::movedNotes, 4, "spostate di ottava"},
  };
  for (const auto& c : cases) {
    const Result<ImportedScore> r = ImportSuiteFile(c.file);
    ASSERT_TRUE(r) << c.file << ": " << r.reason().toStdString();
    EXPECT_GE(r.value().report.*c.count, c.atLeast) << c.file;
    const QString notice = ImportNotice(r.value().report, QString::fromLatin1(c.file));
    EXPECT_TRUE(notice.contains(QString::fromUtf8(c.notice))) << c.file << ": " << notice.toStdString();
  }
  // 71a: chord symbols of various kinds; those the editor writes (no added or
  // altered degrees, no diminished seventh) stand over their notes.
  const Result<ImportedScore> chords = ImportSuiteFile("71a-Chordnames.xml");
  ASSERT_TRUE(chords);
  std::vector<std::string> symbols;
  for (const ScoreFields& f : chords.value().events)
    if (!f.extras.chord.empty()) symbols.push_back(f.extras.chord);
  EXPECT_EQ(symbols, (std::vector<std::string>{"C", "Gm", "D#maj7", "Aaug"}));
  // 61a: "Some notes with simple lyrics: syllables, notes without a syllable".
  const Result<ImportedScore> lyrics = ImportSuiteFile("61a-Lyrics.xml");
  ASSERT_TRUE(lyrics);
  int syllables = 0;
  bool begins = false;
  for (const ScoreFields& f : lyrics.value().events) {
    if (!f.extras.lyric.empty()) ++syllables;
    if (f.extras.syllabic == Syllabic::kBegin) begins = true;
  }
  EXPECT_EQ(syllables, 7);
  EXPECT_TRUE(begins);
  EXPECT_EQ(lyrics.value().report.droppedLyrics, 0);

  // 24a: "Different kinds of grace notes": kept before their notes, taking no
  // time (the melody is whole measures).
  const Result<ImportedScore> grace = ImportSuiteFile("24a-GraceNotes.xml");
  ASSERT_TRUE(grace);
  int graces = 0;
  Fraction length;
  for (const ScoreFields& f : grace.value().events) {
    if (f.extras.grace) {
      ++graces;
    } else {
      length += EventLength(f[1], f.extras);
    }
  }
  EXPECT_EQ(graces, 15);  // every one of the file
  EXPECT_EQ(length.den(), 1);
  EXPECT_EQ(grace.value().report.graceNotes, 0);
}

TEST_F(MusicXmlSuite, MarksAreKeptAndTheRestCounted) {
  // 32a: "All <notation> elements defined in MusicXML", one on each note. The
  // staccato, accent, tenuto and the five fermatas are kept; the thirteen other
  // articulations are counted, and the arpeggio, the non-arpeggio and the
  // accidental mark (each chord's first note stands for it).
  const Result<ImportedScore> notations = ImportSuiteFile("32a-Notations.xml");
  ASSERT_TRUE(notations);
  int flags[16] = {};
  for (const ScoreFields& f : notations.value().events) ++flags[f.extras.articulations & 15];
  EXPECT_EQ(flags[kStaccato], 1);
  EXPECT_EQ(flags[kAccent], 1);
  EXPECT_EQ(flags[kTenuto], 1);
  EXPECT_EQ(flags[kFermata], 5);
  const ImportReport& report = notations.value().report;
  EXPECT_EQ(report.droppedArticulations, 13);
  EXPECT_EQ(report.droppedMarks, 3);
  EXPECT_EQ(report.droppedOrnaments, 0);
  const QString notice = ImportNotice(report, QStringLiteral("32a-Notations.xml"));
  EXPECT_TRUE(notice.contains(QStringLiteral("13 articolazioni che la partitura non ha"))) << notice.toStdString();
  EXPECT_TRUE(notice.contains(QStringLiteral("3 altri segni"))) << notice.toStdString();

  // 32aa: ornaments, each counted once (a trill's wavy line and an accidental
  // mark belong to their ornament).
  const Result<ImportedScore> ornaments = ImportSuiteFile("32aa-Notations2_Ornaments.xml");
  ASSERT_TRUE(ornaments);
  EXPECT_GE(ornaments.value().report.droppedOrnaments, 10);
  EXPECT_TRUE(ImportNotice(ornaments.value().report, QString()).contains(QStringLiteral("ornamenti")));

  // 33c: slurs that end where the next begins are kept, and the outer one of two
  // nested slurs; the inner one is counted.
  const Result<ImportedScore> slurs = ImportSuiteFile("33c-Spanners-Slurs.xml");
  ASSERT_TRUE(slurs);
  std::vector<std::pair<bool, bool>> ends;
  for (const ScoreFields& f : slurs.value().events)
    if (f[0] != 0) ends.emplace_back(f.extras.slurStart, f.extras.slurEnd);
  const std::vector<std::pair<bool, bool>> expected{{true, false}, {true, true},   {true, true},   {false, true},
                                                    {true, false}, {false, false}, {false, false}, {false, true}};
  EXPECT_EQ(ends, expected);
  EXPECT_EQ(slurs.value().report.droppedSlurs, 1);
  EXPECT_TRUE(ImportNotice(slurs.value().report, QString()).contains(QStringLiteral("1 legatura di portamento")));
}

TEST_F(MusicXmlSuite, HeaderAndCompressedFile) {
  const Result<ImportedScore> quotes = ImportSuiteFile("51b-Header-Quotes.xml");
  ASSERT_TRUE(quotes);
  EXPECT_EQ(quotes.value().properties.title, "\"Quotes\" in header fields");
  EXPECT_EQ(quotes.value().properties.composer, "Some \"Tester\" Name");
  EXPECT_EQ(quotes.value().report.partName, QStringLiteral("Staff \"Test\""));
  const Result<ImportedScore> mxl = ImportSuiteFile("90a-Compressed-MusicXML.mxl");
  ASSERT_TRUE(mxl) << mxl.reason().toStdString();
  EXPECT_EQ(mxl.value().properties.title, "Compressed MusicXML file");
  EXPECT_FALSE(MelodyOf(mxl.value()).notes.empty());
  const Result<ImportedScore> tempo = ImportSuiteFile("31c-MetronomeMarks.xml");
  ASSERT_TRUE(tempo);
  EXPECT_NE(tempo.value().properties.tempo, kDefaultQuarterBpm);
}

TEST_F(MusicXmlSuite, EveryFileImportsOrGivesAReason) {
  const QStringList files =
      QDir(SuiteFolder())
          .entryList({QStringLiteral("*.xml"), QStringLiteral("*.musicxml"), QStringLiteral("*.mxl")}, QDir::Files,
                     QDir::Name);
  EXPECT_GE(files.size(), 150);
  QStringList refused;
  for (const QString& name : files) {
    const Result<ImportedScore> r = ImportSuiteFile(name.toLatin1().constData());
    if (r) continue;
    EXPECT_FALSE(r.reason().isEmpty()) << name.toStdString();
    refused << name + QStringLiteral(": ") + r.reason();
  }
  // 32ad closes an element it never opened: it is not well-formed XML.
  ASSERT_EQ(refused.size(), 1) << refused.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(refused.front().startsWith(QStringLiteral("32ad-Notations5.musicxml: il file MusicXML non è leggibile")))
      << refused.front().toStdString();
}

}  // namespace
}  // namespace pentara
