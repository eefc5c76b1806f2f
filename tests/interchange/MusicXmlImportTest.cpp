// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>

#include "ScoreBuilder.h"
#include "interchange/MusicXmlImport.h"
#include "interchange/MusicXmlReader.h"
#include "interchange/MusicXmlWriter.h"
#include "interchange/ScoreOrMidiFile.h"

namespace pentara {
namespace {

using test_scores::Fields;
using test_scores::KeyAndDuration;

// A partwise file of one part; `measures` holds the music of each measure.
QByteArray Partwise(const QStringList& measures,
                    const QString& attributes = QStringLiteral("<divisions>4</divisions><time><beats>4</beats>"
                                                               "<beat-type>4</beat-type></time>")) {
  // With the default attributes a quarter is 4 divisions, so a sixteenth is 1 and a full 4/4
  // measure 16. The durations in the tests below are counted this way unless a measure sets other
  // divisions.
  QString xml = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<score-partwise version=\"4.0\"><part-list><score-part id=\"P1\"><part-name>Flauto</part-name>"
      "</score-part></part-list><part id=\"P1\">");
  for (int i = 0; i < measures.size(); ++i) {
    xml += QStringLiteral("<measure number=\"%1\">").arg(i + 1);
    // Only the first measure gets the attributes. A case that needs other divisions writes a
    // second attributes element at the start of its own music, and that later one has to win.
    if (i == 0) xml += QStringLiteral("<attributes>%1</attributes>").arg(attributes);
    xml += measures[i] + QStringLiteral("</measure>");
  }
  xml += QStringLiteral("</part></score-partwise>");
  return xml.toUtf8();
}

// `extra` lands after the duration, whatever it holds: a tie, a type, a chord mark, notations. The
// tests therefore count on the reader accepting these children in that place. It is also
// substituted last, so a percent sign in it could not be taken for a placeholder. An `alter` of 0
// writes no element at all.
QString Note(const char* step, int octave, int duration, const QString& extra = {}, int alter = 0) {
  return QStringLiteral("<note><pitch><step>%1</step>%2<octave>%3</octave></pitch><duration>%4</duration>%5</note>")
      .arg(QLatin1String(step))
      .arg(alter ? QStringLiteral("<alter>%1</alter>").arg(alter) : QString())
      .arg(octave)
      .arg(duration)
      .arg(extra);
}
QString Rest(int duration) { return QStringLiteral("<note><rest/><duration>%1</duration></note>").arg(duration); }

Result<ImportedScore> Import(const QByteArray& xml) { return ImportMusicXml(xml); }

// A note or rest with a dot, as a triplet member, tied to the next, or spelled
// with `alter`.
struct Ev {
  // 0 is a rest. Notes count semitones from F3 = 1 to E6 = 36, so C4 is 8, A4 is 17 and C5 is 20.
  int key;
  // An index of note values, not a length: 0 is a sixteenth, 1 an eighth, 2 a quarter, 3 a half, 4
  // a whole.
  int duration;
  int dots = 0;
  // 3 for a member of a triplet, 0 outside one.
  int tuplet = 0;
  bool tie = false;
  int spelled = 0;  // 0: as the key is; -1 or +1: that alteration
};
// Builds the expected events from the short form. Grace, lyric and chord symbol have no place in
// Ev, so the tests that need them set them on the returned events.
std::vector<ScoreFields> Events(const std::vector<Ev>& events) {
  std::vector<ScoreFields> out;
  for (const Ev& e : events) {
    ScoreFields f = e.key ? NoteFields(e.key, e.duration) : RestFields(e.duration);
    f.extras.dots = static_cast<int8_t>(e.dots);
    f.extras.tuplet = static_cast<int8_t>(e.tuplet);
    f.extras.tieToNext = e.tie;
    if (e.spelled != 0) {
      f.extras.spelled = true;
      f.extras.alter = static_cast<int8_t>(e.spelled);
    }
    out.push_back(f);
  }
  return out;
}

// Scores exported by Pentara come back as they were: every value, sharps,
// notes and rests across barlines, a last measure that is not full.
TEST(MusicXmlImport, RoundTripOfExportedScores) {
  // The first score takes each of the five values once as a note and once as a rest, and touches
  // both ends of the keyboard, keys 1 and 36.
  std::vector<std::vector<KeyAndDuration>> scores = {
      {{1, 0}, {0, 0}, {36, 1}, {0, 1}, {13, 2}, {0, 2}, {14, 3}, {0, 3}, {20, 4}, {0, 4}},
      {{8, 2}, {8, 3}, {9, 4}, {10, 4}, {0, 1}, {11, 3}, {12, 0}},  // notes across barlines
      {{8, 3}, {8, 2}, {0, 4}, {0, 3}, {9, 0}, {0, 4}, {10, 4}},    // rests across barlines
      {{0, 1}, {0, 4}, {30, 0}},
  };
  // And some random ones, rests never next to each other (a run of rests that
  // crosses a barline cannot be told from one rest).
  std::mt19937 random(7);
  // The seed is fixed and the standard defines the generator's sequence, so a failure here comes
  // back with the same score on the next run.
  for (int s = 0; s < 20; ++s) {
    std::vector<KeyAndDuration> score;
    for (int i = 0; i < 60; ++i) {
      // The first event is a note, and a rest can only follow a note; where one is allowed it
      // comes up about one time in four.
      const bool rest = !score.empty() && score.back().first != 0 && random() % 4 == 0;
      // Keys 1 to 36 and values 0 to 4. The braces also fix the order of the two draws, key before
      // value, which a plain function call would leave to the compiler and so change the scores.
      score.push_back({rest ? 0 : 1 + static_cast<int>(random() % 36), static_cast<int>(random() % 5)});
    }
    scores.push_back(score);
  }
  // One store serves all the scores, so Fill has to replace what the previous round left in it.
  ScoreEventStore store;
  for (const auto& score : scores) {
    test_scores::Fill(store, score);
    const Result<ImportedScore> r = Import(WriteMusicXml(store, QStringLiteral("Titolo")));
    ASSERT_TRUE(r) << r.reason().toStdString();
    // The export fills the last measure with rests; they are the only difference.
    std::vector<ScoreFields> events = r.value().events;
    const std::vector<ScoreFields> expected = Fields(score);
    // Stops the test here if events are missing, since the loop below indexes both lists up to the
    // expected size.
    ASSERT_GE(events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      // This loop is for the reader of a failure: it spells out the fields of the first event that
      // differs and then stops, because one shifted event would make the ones after it differ too.
      if (events[i] == expected[i]) continue;
      ADD_FAILURE() << "event " << i << ": key " << events[i][0] << " duration " << events[i][1] << " dots "
                    << int(events[i].extras.dots) << " tuplet " << int(events[i].extras.tuplet) << " tie "
                    << events[i].extras.tieToNext << " spelled " << events[i].extras.spelled << " alter "
                    << int(events[i].extras.alter) << "; expected key " << expected[i][0] << " duration "
                    << expected[i][1];
      break;
    }
    // Compares the whole prefix at once; the events after it are judged separately, as filler.
    EXPECT_EQ(std::vector<ScoreFields>(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
    for (size_t i = expected.size(); i < events.size(); ++i) EXPECT_EQ(events[i][0], 0) << "filler rest";
    // Exported values lie exactly on the importer's grid, so nothing may be cut or rounded on the
    // way back.
    EXPECT_EQ(r.value().report.shortenedNotes, 0);
    EXPECT_EQ(r.value().report.approximatedNotes, 0);
    EXPECT_EQ(r.value().properties.title, "Titolo");
    EXPECT_EQ(r.value().properties.metre, (Metre{4, 4}));
  }
}

// Each case is one short file with the events it must give and the counts the report must show.
// What the import leaves out has to appear in a count, so a case checks both sides.
TEST(MusicXmlImport, ValuesTiesChordsGraceNotesAndVoices) {
  struct Case {
    const char* what;
    QStringList measures;
    std::vector<Ev> events;
    // Expected report counts. The grace count covers only grace notes that were left out, here the
    // D5 before a rest, while the B4 before C5 becomes an event of its own.
    int approximated, chord, grace, otherVoice;
  };
  const QString chord = QStringLiteral("<chord/>");
  // With 3 divisions to the quarter, each triplet eighth lasts 1 division, and the dotted half
  // after them lasts 9.
  const QString triplet = QStringLiteral(
      "<time-modification><actual-notes>3</actual-notes><normal-notes>2</normal-notes></time-modification>");
  // Each of these lasts a fifth of a quarter, or 0.8 of a sixteenth. The five notes begin and end
  // at 0, 0.8, 1.6, 2.4, 3.2 and 4 sixteenths, which round to 0, 1, 2, 2, 3 and 4. The third note,
  // E5, is left with no length and disappears, so four sixteenths are expected although all five
  // notes count as approximated.
  const QString quintuplet = QStringLiteral(
      "<time-modification><actual-notes>5</actual-notes><normal-notes>4</normal-notes></time-modification>");
  // How the lengths work out: a tie of 8 + 8 divisions makes 16, one whole, so the notes merge; 4
  // + 16 makes 20, which no single value shows, so both notes stay and are tied. A single note of
  // 10 divisions splits into a half (8) tied to an eighth (2). For the octaves, C2 would be key
  // -16 and goes up two octaves to 8, while C7 would be 44 and comes down one to 32.
  const Case cases[] = {
      {"a dotted quarter, an eighth, a half",
       {Note("C", 4, 6, QStringLiteral("<type>quarter</type><dot/>")) + Note("D", 4, 2) + Note("E", 4, 8)},
       {{8, 2, 1}, {10, 1}, {12, 3}},
       0,
       0,
       0,
       0},
      {"a tie across the barline that one value shows is that value",
       {Rest(8) + Note("G", 4, 8, QStringLiteral("<tie type=\"start\"/>")),
        Note("G", 4, 8, QStringLiteral("<tie type=\"stop\"/>")) + Rest(8)},
       {{0, 3}, {15, 4}, {0, 3}},
       0,
       0,
       0,
       0},
      {"a tie no one value shows keeps its notes, tied",
       {Rest(12) + Note("G", 4, 4, QStringLiteral("<tie type=\"start\"/>")),
        Note("G", 4, 16, QStringLiteral("<tie type=\"stop\"/>"))},
       {{0, 3, 1}, {15, 2, 0, 0, true}, {15, 4}},
       0,
       0,
       0,
       0},
      {"a length of no one value: tied notes",
       {Note("A", 4, 10) + Note("B", 4, 6)},
       {{17, 3, 0, 0, true}, {17, 1}, {19, 2, 1}},
       0,
       0,
       0,
       0},
      {"a chord gives its top note, the others counted",
       {Note("C", 4, 16) + Note("G", 4, 16, chord) + Note("E", 4, 16, chord)},
       {{15, 4}},
       0,
       2,
       0,
       0},
      {"a grace note takes no time and comes before its note; one before a rest is counted",
       {QStringLiteral("<note><grace/><pitch><step>B</step><octave>4</octave></pitch><type>16th</type></note>") +
        Note("C", 5, 12) + QStringLiteral("<note><grace/><pitch><step>D</step><octave>5</octave></pitch></note>") +
        Rest(4)},
       {{19, 0}, {20, 3, 1}, {0, 2}},
       0,
       0,
       1,
       0},
      {"the second voice, after a backup, is left out",
       {Note("E", 5, 16, QStringLiteral("<voice>1</voice>")) +
        QStringLiteral("<backup><duration>16</duration></backup>") +
        Note("C", 4, 8, QStringLiteral("<voice>2</voice>")) + Note("D", 4, 8, QStringLiteral("<voice>2</voice>"))},
       {{24, 4}},
       0,
       0,
       0,
       2},
      {"triplet eighths, then a dotted half",
       {QStringLiteral("<attributes><divisions>3</divisions></attributes>") + Note("C", 5, 1, triplet) +
        Note("D", 5, 1, triplet) + Note("E", 5, 1, triplet) + Note("F", 5, 9)},
       {{20, 1, 0, 3}, {22, 1, 0, 3}, {24, 1, 0, 3}, {25, 3, 1}},
       0,
       0,
       0,
       0},
      {"quintuplet sixteenths are rounded to the grid and counted",
       {QStringLiteral("<attributes><divisions>5</divisions></attributes>") + Note("C", 5, 1, quintuplet) +
        Note("D", 5, 1, quintuplet) + Note("E", 5, 1, quintuplet) + Note("F", 5, 1, quintuplet) +
        Note("G", 5, 1, quintuplet) + Note("A", 5, 15)},
       {{20, 0}, {22, 0}, {25, 0}, {27, 0}, {29, 3, 1}},
       5,
       0,
       0,
       0},
      {"an A#3 and a B-flat3 on one key, the flat spelled; octaves move into F3..E6",
       {Note("A", 3, 4, {}, 1) + Note("B", 3, 4, {}, -1) + Note("C", 2, 4) + Note("C", 7, 4)},
       {{6, 2}, {6, 2, 0, 0, false, -1}, {8, 2}, {32, 2}},
       0,
       0,
       0,
       0},
  };
  for (const Case& c : cases) {
    const Result<ImportedScore> r = Import(Partwise(c.measures));
    ASSERT_TRUE(r) << c.what << ": " << r.reason().toStdString();
    std::vector<ScoreFields> expected = Events(c.events);
    // A case that counts a grace note also starts with one that is kept, so the first expected
    // event gets the flag. A new case with a grace count has to begin the same way.
    if (c.grace > 0) expected[0].extras.grace = true;
    EXPECT_EQ(r.value().events, expected) << c.what;
    const ImportReport& report = r.value().report;
    EXPECT_EQ(report.shortenedNotes, 0) << c.what;
    EXPECT_EQ(report.approximatedNotes, c.approximated) << c.what;
    EXPECT_EQ(report.droppedChordNotes, c.chord) << c.what;
    EXPECT_EQ(report.graceNotes, c.grace) << c.what;
    EXPECT_EQ(report.droppedVoiceNotes, c.otherVoice) << c.what;
  }
}

TEST(MusicXmlImport, HeaderKeyMetreTempoAndPickup) {
  // The document type names an external DTD, as many real files do, and this must not stop the
  // import; only an external entity declaration is refused, in a test further down. The file also
  // holds rivals for several properties: two titles, two creators, two key signatures and two
  // parts.
  const QByteArray xml = QByteArrayLiteral(
      "<?xml version=\"1.0\"?>\n"
      "<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 Partwise//EN\" "
      "\"http://www.musicxml.org/dtds/partwise.dtd\">\n"
      "<score-partwise><work><work-title>Greensleeves</work-title></work>"
      "<movement-title>Movimento</movement-title>"
      "<identification><creator type=\"lyricist\">X</creator><creator type=\"composer\">Anonimo</creator>"
      "</identification><part-list><score-part id=\"A\"><part-name>Voce</part-name>"
      "<midi-instrument id=\"A1\"><midi-channel>1</midi-channel><midi-program>74</midi-program></midi-instrument>"
      "</score-part>"
      "<score-part id=\"B\"><part-name>Liuto</part-name></score-part></part-list>"
      "<part id=\"A\"><measure number=\"0\" implicit=\"yes\"><attributes><divisions>2</divisions>"
      "<key><fifths>-1</fifths></key><time><beats>6</beats><beat-type>8</beat-type></time></attributes>"
      "<direction><sound tempo=\"90\"/></direction>"
      "<note><pitch><step>A</step><octave>4</octave></pitch><duration>1</duration><lyric><text>A</text></lyric>"
      "</note></measure><measure number=\"1\"><attributes><key><fifths>2</fifths></key></attributes>"
      "<harmony><root><root-step>D</root-step></root></harmony>"
      "<harmony><root><root-step>B</root-step><root-alter>-1</root-alter></root><kind>minor-seventh</kind>"
      "<bass><bass-step>F</bass-step></bass></harmony>"
      "<note><pitch><step>C</step><octave>5</octave></pitch><duration>6</duration></note>"
      "<harmony><root><root-step>E</root-step></root><kind>major</kind></harmony></measure></part>"
      "<part id=\"B\"><measure number=\"0\"><note><rest/><duration>1</duration></note></measure></part>"
      "</score-partwise>");
  const Result<ImportedScore> r = Import(xml);
  ASSERT_TRUE(r) << r.reason().toStdString();
  // At 2 divisions to the quarter, the A4 of 1 is an eighth and the C5 of 6 is a dotted half, a
  // full measure of 6/8.
  std::vector<ScoreFields> expected = Events({{17, 1}, {20, 3, 1}});
  expected[0].extras.lyric = "A";
  expected[1].extras.chord = "Bbm7/F";  // the last symbol before the note
  EXPECT_EQ(r.value().events, expected);
  const ScoreProperties& p = r.value().properties;
  // The work title wins over the movement title when a file has both.
  EXPECT_EQ(p.title, "Greensleeves");
  EXPECT_EQ(p.composer, "Anonimo");
  // The first key signature is kept; the change to two sharps in measure 1 does not replace it.
  EXPECT_EQ(p.keyFifths, -1);
  EXPECT_EQ(p.metre, (Metre{6, 8}));
  // The pickup is the length of the implicit first measure, one eighth.
  EXPECT_EQ(p.pickup, Fraction(1, 8));
  EXPECT_DOUBLE_EQ(p.tempo, 90);
  EXPECT_EQ(p.program, 73);  // <midi-program> counts from 1
  const ImportReport& report = r.value().report;
  EXPECT_EQ(report.droppedParts, 1);
  EXPECT_EQ(report.droppedLyrics, 0);
  EXPECT_EQ(report.droppedHarmonies, 2);  // the D replaced before its note, the E after the last
  EXPECT_EQ(report.partName, QStringLiteral("Voce"));
  // The notice is text for the user, in Italian; with one part left out it has to use the
  // singular.
  const QString notice = ImportNotice(report, QStringLiteral("brano.musicxml"));
  EXPECT_TRUE(notice.startsWith(
      QStringLiteral("Il file MusicXML \"brano.musicxml\" è stato importato: la prima parte, \"Voce\".")))
      << notice.toStdString();
  EXPECT_TRUE(notice.contains(QStringLiteral("1 altra parte è stata tralasciata."))) << notice.toStdString();
}

// In the second measure P2 comes before P1, so the reader has to pick the part by its id and not
// by its position. The first measure holds only a half, and no rest is added to fill it.
TEST(MusicXmlImport, TimewiseFilesReadTheFirstPart) {
  const QByteArray xml = QByteArrayLiteral(
      "<score-timewise><part-list><score-part id=\"P1\"/><score-part id=\"P2\"/></part-list>"
      "<measure number=\"1\"><part id=\"P1\"><attributes><divisions>1</divisions></attributes>"
      "<note><pitch><step>E</step><octave>5</octave></pitch><duration>2</duration></note></part>"
      "<part id=\"P2\"><note><pitch><step>C</step><octave>6</octave></pitch><duration>2</duration></note></part>"
      "</measure><measure number=\"2\"><part id=\"P2\"><note><rest/><duration>2</duration></note></part>"
      "<part id=\"P1\"><note><pitch><step>F</step><octave>5</octave></pitch><duration>4</duration></note></part>"
      "</measure></score-timewise>");
  const Result<ImportedScore> r = Import(xml);
  ASSERT_TRUE(r) << r.reason().toStdString();
  EXPECT_EQ(r.value().events, Fields({{24, 3}, {25, 4}}));
  EXPECT_EQ(r.value().report.droppedParts, 1);
}

// Never a crash, always a reason; nothing outside the file is read.
TEST(MusicXmlImport, RefusesWhatIsNotMusicXmlOrReachesOutside) {
  // Each input must fail with a reason that names its own problem. Only a fragment of the message
  // is compared, so the wording around it can change. The broken files are written on one line,
  // hence "riga 1".
  const struct {
    const char* what;
    QByteArray bytes;
    const char* reasonPart;
  } cases[] = {
      {"empty", QByteArray(), "non è un file MusicXML"},
      {"other XML", "<?xml version=\"1.0\"?><svg/>", "l'elemento principale è <svg>"},
      {"broken XML", "<score-partwise><part id=\"P1\"><measure>", "riga 1"},
      {"external entity",
       "<?xml version=\"1.0\"?><!DOCTYPE score-partwise [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
       "<score-partwise><movement-title>&x;</movement-title></score-partwise>",
       "entità esterne"},
      {"undeclared entity", "<score-partwise><movement-title>&x;</movement-title></score-partwise>", "riga 1"},
      {"no part", "<score-partwise><part-list/></score-partwise>", "nessuna parte"},
      {"no music", "<score-partwise><part id=\"P1\"/></score-partwise>", "non contiene note"},
      {"bad divisions",
       "<score-partwise><part id=\"P1\"><measure><attributes><divisions>0</divisions></attributes></measure>"
       "</part></score-partwise>",
       "divisions"},
      {"a zip without a score", QByteArray("PK\x03\x04garbage", 11), ".mxl"},
  };
  for (const auto& c : cases) {
    const Result<ImportedScore> r = Import(c.bytes);
    ASSERT_FALSE(r) << c.what;
    // The fragments contain accented letters, so they are decoded as UTF-8 before the search.
    EXPECT_TRUE(r.reason().contains(QString::fromUtf8(c.reasonPart))) << c.what << ": " << r.reason().toStdString();
  }
  // Entities that expand a thousandfold are refused before they take memory.
  QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE score-partwise [<!ENTITY a \"aaaaaaaaaa\">";
  // Each entity from b to j holds ten references to the one before it. Starting from the ten
  // letters of a, b makes 100 characters, c makes 1,000, and j would make ten thousand million.
  for (char e = 'b'; e <= 'j'; ++e)
    laughs += QByteArray("<!ENTITY ") + e + " \"" + QByteArray("&") + char(e - 1) + ";" + QByteArray("&") +
              char(e - 1) + ";" + QByteArray("&") + char(e - 1) + ";" + QByteArray("&") + char(e - 1) + ";" +
              QByteArray("&") + char(e - 1) + ";" + QByteArray("&") + char(e - 1) + ";" + QByteArray("&") +
              char(e - 1) + ";" + QByteArray("&") + char(e - 1) + ";" + QByteArray("&") + char(e - 1) + ";" +
              QByteArray("&") + char(e - 1) + ";\">";
  // Apart from the title the file is an ordinary score with one rest, so a refusal can only come
  // from the entities.
  laughs +=
      "]><score-partwise><movement-title>&j;</movement-title><part id=\"P1\"><measure><note><rest/>"
      "<duration>4</duration></note></measure></part></score-partwise>";
  const Result<ImportedScore> expanded = Import(laughs);
  ASSERT_FALSE(expanded);
  EXPECT_TRUE(expanded.reason().contains(QStringLiteral("non è leggibile"))) << expanded.reason().toStdString();
  // Durations too large or too fine for exact sums.
  QStringList many;
  // Five different primes just under a million. Adding lengths of 1/d quarter needs their product
  // as common denominator, about 10 to the 30th, far beyond a 64-bit integer. The import has to
  // report this instead of giving a wrong sum.
  for (int d : {999983, 999979, 999961, 999959, 999953})
    many << QStringLiteral("<attributes><divisions>%1</divisions></attributes>").arg(d) + Note("C", 5, 1);
  const Result<ImportedScore> fine = Import(Partwise(many));
  EXPECT_FALSE(fine);
  EXPECT_TRUE(fine.reason().contains(QStringLiteral("durate"))) << fine.reason().toStdString();
}

TEST(MusicXmlImport, LengthsBeyondWhatAScoreHolds) {
  // Silence at the end beyond the score's capacity is left out; a note after it is refused.
  const Result<ImportedScore> end = Import(Partwise({Note("C", 5, 4) + Rest(1 << 29)}));
  ASSERT_TRUE(end) << end.reason().toStdString();
  EXPECT_EQ(end.value().events.size(), static_cast<size_t>(ScoreEventStore::kCapacity));
  // The same two events the other way round: here cutting the silence would lose the note, so the
  // file is refused and the reason states the limit.
  const Result<ImportedScore> after = Import(Partwise({Rest(1 << 29) + Note("C", 5, 4)}));
  ASSERT_FALSE(after);
  EXPECT_TRUE(after.reason().contains(QStringLiteral("5000"))) << after.reason().toStdString();
  // A long note is tied wholes.
  const Result<ImportedScore> tied = Import(Partwise({Note("C", 5, 16 * 40 + 4)}));
  ASSERT_TRUE(tied);
  ASSERT_EQ(tied.value().events.size(), 41u);
  for (size_t i = 0; i < 40; ++i) EXPECT_TRUE(tied.value().events[i].extras.tieToNext) << i;
  EXPECT_EQ(tied.value().events[40][1], 2);
}

TEST(MusicXmlImport, TheReaderOfScoreFilesOpensMusicXml) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray xml = Partwise({Note("C", 5, 16)});
  // By extension, and by content whatever the name.
  for (const char* name : {"a.musicxml", "b.XML", "c.tvm"}) {
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml);
    // Closed before reading, so that the bytes have left the buffer and are in the file.
    f.close();
    const Result<OpenedScore> r = ReadScoreOrMidiFile(path);
    ASSERT_TRUE(r) << name << ": " << r.reason().toStdString();
    // This flag is set for MusicXML too, so it does not tell the two formats apart; the report's
    // format does.
    EXPECT_TRUE(r.value().fromMidi) << name;
    EXPECT_EQ(r.value().report.format, ImportReport::Format::MusicXml) << name;
    EXPECT_EQ(r.value().read.events, Fields({{20, 4}})) << name;
  }
  const QString bad = dir.filePath(QStringLiteral("d.xml"));
  QFile f(bad);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Well-formed XML with the wrong root: the extension sends it to the MusicXML reader, which then
  // refuses it.
  f.write("<html/>");
  f.close();
  const Result<OpenedScore> r = ReadScoreOrMidiFile(bad);
  ASSERT_FALSE(r);
  // The code belongs to the import failures but not to the MIDI ones, so a caller that tests only
  // for MIDI failures would miss it.
  EXPECT_EQ(r.code(), kMusicXmlRefused);
  EXPECT_TRUE(IsImportFailure(r.code()));
  EXPECT_FALSE(IsMidiFailure(r.code()));
}

TEST(MusicXmlImport, MarksAsOtherProgramsWriteThem) {
  // A dynamic before a rest waits for the next note; one in the note's own
  // notations stands at it; slurs of any number; marks the score has none for
  // (a strong accent, a trill) are left out.
  const QString dir =
      QStringLiteral("<direction><direction-type><dynamics><mf/></dynamics></direction-type></direction>");
  // One full measure of four quarters: rest, C4, D4, rest. The mf stands before the first rest,
  // and the slur has number 2 with no number 1 in the file.
  const Result<ImportedScore> r =
      Import(Partwise({dir + Rest(4) +
                       Note("C", 4, 4,
                            QStringLiteral("<notations><slur type=\"start\" number=\"2\"/>"
                                           "<articulations><strong-accent/><staccato/>"
                                           "</articulations></notations>")) +
                       Note("D", 4, 4,
                            QStringLiteral("<notations><dynamics><f/></dynamics>"
                                           "<ornaments><trill-mark/></ornaments>"
                                           "<slur type=\"stop\" number=\"2\"/></notations>")) +
                       Rest(4)}));
  ASSERT_TRUE(r) << r.reason().toStdString();
  const std::vector<ScoreFields>& e = r.value().events;
  ASSERT_EQ(e.size(), 4U);
  // The rest must not take the waiting mf; it goes to the C4 after it.
  EXPECT_EQ(e[0].extras.dynamic, Dynamic::kNone);
  EXPECT_EQ(e[1].extras.dynamic, Dynamic::kMF);
  EXPECT_TRUE(e[1].extras.slurStart);
  // Compared as a whole value, not as a bit test, so a strong accent turned into some other mark
  // would fail here.
  EXPECT_EQ(e[1].extras.articulations, kStaccato);
  EXPECT_EQ(e[2].extras.dynamic, Dynamic::kF);
  EXPECT_TRUE(e[2].extras.slurEnd);
  // The trill on the D4 must not leave an articulation behind.
  EXPECT_EQ(e[2].extras.articulations, 0);
}

}  // namespace
}  // namespace pentara
