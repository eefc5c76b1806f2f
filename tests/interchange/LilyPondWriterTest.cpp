// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "NotatedScore.h"
#include "ScoreBuilder.h"
#include "interchange/LilyPondWriter.h"

namespace pentara {
namespace {

// Writes small scores as LilyPond source and looks for exact fragments in the text, without
// running LilyPond on it. Scores are built either from bare key and duration pairs or, through
// LilyOf, from named notes with dots, ties, triplets, repeats and properties. The spacing and line
// breaks in the expected strings count, since each fragment must match character for character.
// Pitches are absolute: c' is C4, and each further mark is an octave higher.
TEST(LilyPondWriter, AbsolutePitches) {
  const std::pair<int, const char*> cases[] = {
      {1, "f"},    {2, "fis"},  {7, "b"},    {8, "c'"},     {9, "cis'"},  {12, "e'"},     {14, "fis'"}, {19, "b'"},
      {20, "c''"}, {24, "e''"}, {25, "f''"}, {30, "ais''"}, {32, "c'''"}, {35, "dis'''"}, {36, "e'''"},
  };
  for (const auto& [key, pitch] : cases)
    EXPECT_EQ(LilyPondPitch(SpellKey(key, UnspelledAlter(key))), QLatin1String(pitch)) << key;
}

TEST(LilyPondWriter, FileLayout) {
  ScoreEventStore store;
  // Quarter F#4, quarter rest, whole C4 across the barline, dotted rest to fill.
  test_scores::Fill(store, {{14, 2}, {0, 2}, {8, 4}, {36, 0}});
  // The name holds quotes and a backslash, all of which need a backslash in a LilyPond string or
  // the title would end early.
  const QString ly = QString::fromUtf8(WriteLilyPond(store, QStringLiteral("my \"song\"\\.tvm")));
  EXPECT_TRUE(ly.startsWith(QLatin1String("\\version \"2.24.0\"\n")));
  EXPECT_TRUE(ly.contains(QLatin1String("title = \"my \\\"song\\\"\\\\.tvm\"")));
  EXPECT_TRUE(ly.contains(QLatin1String("\\clef treble")));
  EXPECT_TRUE(ly.contains(QLatin1String("\\time 4/4")));
  // The whole note starts on the third beat, so it becomes two tied halves. After the E6
  // sixteenth, a sixteenth rest reaches the next eighth and a dotted quarter rest fills the bar: 2
  // + 1/4 + 1/4 + 1 1/2 quarters make 4.
  EXPECT_TRUE(ly.contains(QLatin1String("  fis'4 r4 c'2~ |\n  c'2 e'''16 r16 r4. |\n")));
  EXPECT_TRUE(ly.contains(QLatin1String("\\layout { }")));
  // 375 eighths a minute are 187.5 quarters; counting in eighths keeps the number whole.
  EXPECT_TRUE(ly.contains(QLatin1String("\\midi { \\tempo 8 = 375 }")));
  EXPECT_EQ(ly.count(QLatin1String("\\tempo")), 1) << "no metronome mark at the default tempo";
}

TEST(LilyPondWriter, DottedPiecesAndEmptyScore) {
  ScoreEventStore store;
  test_scores::Fill(store, {{0, 0}, {20, 4}});
  const QString ly = QString::fromUtf8(WriteLilyPond(store, QString()));
  // After the sixteenth rest 3 3/4 quarters remain in the bar. The dotted eighth takes 3/4 and
  // lands on the second beat, the dotted half takes 3, and the last sixteenth of the whole note
  // goes over the barline.
  EXPECT_TRUE(ly.contains(QLatin1String("  r16 c''8.~ c''2.~ |\n  c''16 ")));
  EXPECT_FALSE(ly.contains(QLatin1String("title")));
  // A score without events still gets one bar, filled with a whole rest.
  store.ClearEvents();
  EXPECT_TRUE(QString::fromUtf8(WriteLilyPond(store, QString())).contains(QLatin1String("  r1 |\n")));
}

TEST(LilyPondWriter, SpelledPitches) {
  // A pitch is a step from 0 for C to 6 for B, an alteration and an octave. The octave is that of
  // the letter, not of the sound: B sharp in octave 3 stays bis although it sounds as C4, and C
  // flat in octave 4 stays ces'.
  const std::pair<Pitch, const char*> cases[] = {
      {{6, -1, 4}, "bes'"}, {{2, -1, 4}, "ees'"}, {{5, -1, 3}, "aes"}, {{0, 1, 5}, "cis''"},
      {{6, 1, 3}, "bis"},   {{0, -1, 4}, "ces'"}, {{3, 0, 6}, "f'''"},
  };
  for (const auto& [pitch, name] : cases) EXPECT_EQ(LilyPondPitch(pitch), QLatin1String(name)) << name;
}

using test_scores::E;
using test_scores::N;
using test_scores::R;
using namespace test_scores;

QString LilyOf(const std::vector<E>& events, const ScoreProperties& properties) {
  ScoreEventStore store;
  FillNotated(store, events, properties);
  return QString::fromUtf8(WriteLilyPond(store, QStringLiteral("x.tvm")));
}

TEST(LilyPondWriter, MetreDotsTiesAndTriplets) {
  struct Case {
    const char* name;
    ScoreProperties properties;
    std::vector<E> events;
    const char* music;  // the measures, each on its line
  };
  // In the 3/4 case the first C4 has no tie although the same pitch follows; the second is split
  // by the barline, with one tie for the split and one for its own mark. The quarter triplet
  // starts on the second beat of 2/4, so it is cut in the middle of the F5: each side holds one
  // and a half written quarters, which sound as one, and gets its own tuplet bracket.
  const Case cases[] = {
      {"dotted quarter, eighth, half",
       Props(4, 4),
       {N("E4", k4).Dot(), N("D4", k8), N("D4", k2)},
       "  \\time 4/4\n  e'4. d'8 d'2 |\n"},
      {"a tie over the barline of 3/4, and one between two notes",
       Props(3, 4),
       {N("C4", k2), N("C4", k2).Tie(), N("C4", k4), N("D4", k2)},
       "  \\time 3/4\n  c'2 c'4~ |\n  c'4~ c'4 d'4~ |\n  d'4 r2 |\n"},
      {"triplets",
       Props(2, 4),
       {N("C5", k8).Triplet(), N("D5", k8).Triplet(), R(k8).Triplet(), N("E5", k4).Triplet(), N("F5", k4).Triplet(),
        N("G5", k4).Triplet()},
       "  \\time 2/4\n  \\tuplet 3/2 { c''8 d''8 r8 } \\tuplet 3/2 { e''4 f''8~ } |\n  \\tuplet 3/2 { f''8 g''4 } r4 "
       "|\n"},
      {"6/8 with a dotted sixteenth",
       Props(6, 8),
       {N("G4", k4).Dot(), N("A4", k16).Dot(), N("B4", k16).Dot()},
       "  \\time 6/8\n  g'4. a'16. b'16. r8. |\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString ly = LilyOf(c.events, c.properties);
    EXPECT_TRUE(ly.contains(QLatin1String(c.music))) << ly.toStdString();
  }
}

TEST(LilyPondWriter, KeysSpellThePitches) {
  // Bb4 and A#4 are the same key on the keyboard. The flat is written only where the event asks
  // for it; the unspelled one stays a sharp even in F major.
  const QString f = LilyOf({N("Bb4", k4).Spell(-1), N("A#4", k4), N("B4", k2)}, Props(4, 4, -1));
  EXPECT_TRUE(f.contains(QLatin1String("  \\key f \\major\n  \\time 4/4\n  bes'4 ais'4 b'2 |\n"))) << f.toStdString();
  EXPECT_TRUE(LilyOf({N("C#5", k1)}, Props(4, 4, 7)).contains(QLatin1String("\\key cis \\major")));
  EXPECT_TRUE(LilyOf({N("B3", k1).Spell(-1)}, Props(4, 4, -7)).contains(QLatin1String("\\key ces \\major\n")));
  // C major is LilyPond's default, so no key line is written.
  EXPECT_FALSE(LilyOf({N("C4", k1)}, Props(4, 4)).contains(QLatin1String("\\key")));
}

TEST(LilyPondWriter, PickupRepeatAndTwoEndings) {
  // 3/4: G4 (pickup) |: C5 D5 E5 | 1. F5 G4 :| 2. F5 ||, then |: A4 :| without endings.
  ScoreProperties p = Props(3, 4, 0, Fraction(1, 4));
  p.composer = "Anonimo";
  p.tempo = 120;
  const QString ly = LilyOf(
      {N("G4", k4), N("C5", k4).RepeatStart(), N("D5", k4), N("E5", k4), N("F5", k2).Ending(1),
       N("G4", k4).Ending(1).RepeatEnd(), N("F5", k2).Dot().Ending(2), N("A4", k2).Dot().RepeatStart().RepeatEnd()},
      p);
  EXPECT_TRUE(ly.contains(QLatin1String("  composer = \"Anonimo\"\n")));
  // The pickup stays outside the repeat. The two endings go into blocks of their own after the
  // repeated bar, and the A4 opens a second repeat without alternatives.
  EXPECT_TRUE(
      ly.contains(QLatin1String("  \\time 3/4\n"
                                "  \\tempo 4 = 120\n"
                                "  \\partial 4\n"
                                "  g'4 |\n"
                                "  \\repeat volta 2 {\n"
                                "    c''4 d''4 e''4 |\n"
                                "  }\n"
                                "  \\alternative {\n"
                                "    {\n"
                                "      f''2 g'4 |\n"
                                "    }\n"
                                "    {\n"
                                "      f''2. |\n"
                                "    }\n"
                                "  }\n"
                                "  \\repeat volta 2 {\n"
                                "    a'2. |\n"
                                "  }\n"
                                "}\n")))
      << ly.toStdString();
  // The repeat at the end draws its own closing sign; MIDI plays the repeats out.
  EXPECT_FALSE(ly.contains(QLatin1String("\\bar")));
  // LilyPond's MIDI output plays a volta repeat only once unless it is unfolded, so the playback
  // score wraps the same melody in unfoldRepeats.
  EXPECT_TRUE(
      ly.contains(QLatin1String("\\score {\n  \\unfoldRepeats \\new Staff \\melody\n"
                                "  \\midi { \\tempo 4 = 120 }\n}\n")));
}

TEST(LilyPondWriter, ACompoundMetreMarksTheDottedQuarter) {
  // In 6/8 the mark counts dotted quarters when that is a whole number, which
  // is all LilyPond takes; else it counts quarters, or eighths for a half.
  const struct {
    // Always in quarters a minute. A dotted quarter is 1.5 quarters, so 120 gives 80 and 82.5
    // gives 55. 100 would give 66.67 and stays in quarters; 80.5 is whole in neither and becomes
    // 161 eighths.
    double tempo;
    const char* mark;
  } compound[] = {
      {120, "\\tempo 4. = 80\n"}, {82.5, "\\tempo 4. = 55\n"}, {100, "\\tempo 4 = 100\n"}, {80.5, "\\tempo 8 = 161\n"}};
  for (const auto& c : compound) {
    ScoreProperties p = Props(6, 8);
    p.tempo = c.tempo;
    EXPECT_TRUE(LilyOf({N("C5", k4).Dot()}, p).contains(QLatin1String(c.mark))) << c.tempo;
  }
}

TEST(LilyPondWriter, ABarSplitByARepeatHasNoBarCheckInside) {
  // 3/4 with a pickup: |: G4 | C5 D5 E5 | F5 :| G4 | A4 ||, the end-repeat after two beats.
  const QString ly =
      LilyOf({N("G4", k4), N("C5", k4), N("D5", k4), N("E5", k4), N("F5", k2).RepeatEnd(), N("G4", k4), N("A4", k2)},
             Props(3, 4, 0, Fraction(1, 4)));
  // No bar check follows the F5, because only two of the three beats have passed when the repeat
  // closes; the check comes after the G4 that completes the bar. The last bar has two beats, which
  // make a full bar with the pickup, and no rest is added to it.
  EXPECT_TRUE(
      ly.contains(QLatin1String("  \\partial 4\n"
                                "  \\repeat volta 2 {\n"
                                "    g'4 |\n"
                                "    c''4 d''4 e''4 |\n"
                                "    f''2\n"
                                "  }\n"
                                "  g'4 |\n"
                                "  a'2\n"
                                "  \\bar \"|.\"\n")))
      << ly.toStdString();
}

}  // namespace
}  // namespace pentara
