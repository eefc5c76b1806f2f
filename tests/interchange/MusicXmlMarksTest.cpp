// SPDX-License-Identifier: GPL-3.0-or-later
// The marks around the notes in the written MusicXML: harmony, dynamics and
// wedges before their note, slurs, articulations and the fermata in its
// notations, the lyric with its syllabic and extend, in the schema's order.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ScoreBuilder.h"
#include "interchange/LilyPondWriter.h"
#include "interchange/MusicXmlWriter.h"
#include "model/ScoreFile.h"

namespace pentara {
namespace {

// Appends four quarter notes, F4, G4, A4 and C5, whose marks overlap on purpose: the slur and the
// crescendo run from the first note to the third, while the two-syllable lyric covers only the
// first two. The expected strings in the tests below depend on these exact values, so a change
// here must be carried into them.
void MarkedTune(ScoreEventStore& store) {
  std::vector<ScoreFields> fields = {NoteFields(13, 2), NoteFields(15, 2), NoteFields(17, 2), NoteFields(20, 2)};
  EventExtras& a = fields[0].extras;
  a.chord = "F#m7/C#";
  a.dynamic = Dynamic::kP;
  a.hairpin = Hairpin::kCrescendo;
  a.slurStart = true;
  a.articulations = kStaccato | kAccent;
  a.lyric = "Can";
  a.syllabic = Syllabic::kBegin;
  fields[1].extras.lyric = "ta";
  fields[1].extras.syllabic = Syllabic::kEnd;
  fields[1].extras.lyricExtend = true;
  fields[2].extras.slurEnd = true;
  fields[2].extras.hairpin = Hairpin::kEnd;
  fields[2].extras.dynamic = Dynamic::kFF;
  fields[3].extras.articulations = kFermata | kTenuto;
  // ASSERT_TRUE needs a void function and on failure returns from this helper only; the calling
  // test records the failure but carries on with an incomplete store.
  for (const ScoreFields& f : fields) ASSERT_TRUE(store.AppendFields(f));
}

TEST(MusicXmlMarks, EveryMarkInItsPlace) {
  ScoreEventStore store;
  MarkedTune(store);
  const QByteArray xml = WriteMusicXml(store, QStringLiteral("canto.tvm"));
  // Gives the byte offset of the first match, or -1 when there is none, so GE 0 tests presence and
  // LT between two offsets tests order.
  const auto at = [&](const char* text) { return xml.indexOf(text); };
  // Harmony: root, kind and bass.
  EXPECT_GE(at("<harmony><root><root-step>F</root-step><root-alter>1</root-alter></root><kind>minor-seventh</kind>"
               "<bass><bass-step>C</bass-step><bass-alter>1</bass-alter></bass></harmony>"),
            0);
  EXPECT_GE(at("<direction placement=\"below\"><direction-type><dynamics><p/></dynamics>"), 0);
  EXPECT_GE(at("<wedge type=\"crescendo\"/>"), 0);
  EXPECT_GE(at("<wedge type=\"stop\"/>"), 0);
  // The hairpin has to close before the new dynamic. A missing wedge would give -1 and pass here,
  // which is why its presence is checked first.
  EXPECT_LT(at("<wedge type=\"stop\"/>"), at("<ff/>"));
  // The flags are combined as staccato then accent, but a bit set keeps no order; the accent is
  // expected first.
  EXPECT_GE(at("<slur type=\"start\" number=\"1\"/><articulations><accent/><staccato/></articulations>"), 0);
  EXPECT_GE(at("<slur type=\"stop\" number=\"1\"/>"), 0);
  // The fermata shares the bit set with the tenuto, yet it has to come out beside the
  // articulations element, not inside it.
  EXPECT_GE(at("<articulations><tenuto/></articulations><fermata type=\"upright\"/>"), 0);
  EXPECT_GE(at("<lyric number=\"1\"><syllabic>begin</syllabic><text>Can</text></lyric>"), 0);
  EXPECT_GE(at("<lyric number=\"1\"><syllabic>end</syllabic><text>ta</text><extend/></lyric>"), 0);
  // Everything before its note: the harmony before the first pitch.
  EXPECT_LT(at("<harmony>"), at("<pitch>"));
  // A score without marks is written as before.
  ScoreEventStore plain;
  test_scores::Fill(plain, {{13, 2}, {15, 2}});
  EXPECT_EQ(WriteMusicXml(plain, QStringLiteral("x")).indexOf("<notations>"), -1);
}

TEST(MusicXmlMarks, TheSchemaAcceptsThem) {
  // The schema folder beside the checkout, or beside the folder of worktrees.
  QString schema = QStringLiteral(PENTARA_SOURCE_DIR "/../shared/musicxml-4.0/musicxml.xsd");
  if (!QFile::exists(schema)) schema = QStringLiteral(PENTARA_SOURCE_DIR "/../../shared/musicxml-4.0/musicxml.xsd");
  const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
  if (!QFile::exists(schema) || xmllint.isEmpty()) GTEST_SKIP() << "no xmllint or MusicXML schema";
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("canto.musicxml"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ScoreEventStore store;
  MarkedTune(store);
  file.write(WriteMusicXml(store, QStringLiteral("canto.tvm")));
  // Closing flushes the buffered bytes, so that the separate xmllint process reads the whole
  // document.
  file.close();
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // With --nonet nothing can be fetched, so the schemas that the main one imports by web address
  // have to resolve through this local catalog.
  env.insert(QStringLiteral("XML_CATALOG_FILES"), QFileInfo(schema).dir().filePath(QStringLiteral("catalog.xml")));
  run.setProcessEnvironment(env);
  run.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"), schema, path});
  // False on a failed start as well as on a timeout, so the exit code below is read only from a
  // finished run.
  ASSERT_TRUE(run.waitForFinished(60000));
  EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
}

TEST(LilyPondMarks, PostEventsLyricsAndChordNames) {
  ScoreEventStore store;
  MarkedTune(store);
  const QString ly = QString::fromUtf8(WriteLilyPond(store, QStringLiteral("canto.tvm")));
  // Staccato, accent, dynamic, opening hairpin and opening slur all follow the first note in this
  // order.
  EXPECT_TRUE(ly.contains(QStringLiteral("-.->\\p\\<(")));
  EXPECT_TRUE(ly.contains(QStringLiteral("\\ff)")));
  // Here the two hyphens are the tenuto shorthand, not the lyric hyphen expected further down.
  EXPECT_TRUE(ly.contains(QStringLiteral("--\\fermata")));
  // The three spacers keep the chord line as long as the melody, one for each note without a
  // chord.
  EXPECT_TRUE(ly.contains(QStringLiteral("\\new ChordNames \\chordmode { fis4:m7/cis s4 s4 s4 }")));
  // Without ignoreMelismata the slur over the first three notes would count as one melisma and
  // push the second syllable to the fourth note. The two skips stand for the notes without words.
  EXPECT_TRUE(ly.contains(
      QStringLiteral("\\addlyrics { \\set ignoreMelismata = ##t \"Can\" -- \"ta\" __ \\skip 1 \\skip 1 }")));
  // LilyPond itself reads it without a warning.
  const QString lilypond = QStandardPaths::findExecutable(QStringLiteral("lilypond"));
  // The string checks above have already run by now; only the run of the program is skipped.
  if (lilypond.isEmpty()) GTEST_SKIP() << "no lilypond";
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("canto.ly")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(ly.toUtf8());
  file.close();
  QProcess run;
  // Lets the relative file name resolve, and puts the engraved output in the temporary folder that
  // is deleted with the test.
  run.setWorkingDirectory(dir.path());
  run.start(lilypond,
            {QStringLiteral("-dno-point-and-click"), QStringLiteral("--loglevel=WARNING"), QStringLiteral("canto.ly")});
  ASSERT_TRUE(run.waitForFinished(120000));
  const QString errors = QString::fromUtf8(run.readAllStandardError());
  EXPECT_EQ(run.exitCode(), 0) << errors.toStdString();
  // LilyPond can exit with 0 despite warnings, so its messages are searched too.
  EXPECT_FALSE(errors.contains(QStringLiteral("warning"))) << errors.toStdString();
}

}  // namespace
}  // namespace pentara
