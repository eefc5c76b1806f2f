// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>

#include "interchange/AbcReader.h"
#include "interchange/AbcWriter.h"
#include "model/ScoreFile.h"
#include "model/Spelling.h"

namespace pentara {
namespace {

// Exports scores as ABC text with WriteAbc and checks the result in two ways: against exact pieces
// of expected text, and by reading it back with ImportAbc. ExpectRoundTrip compares the score read
// back, and its second export, with what went in. ExpectAbcRoundTrip starts from ABC text instead,
// imports it and hands the score on. Events are given as numbers: key 0 is a rest and key 8 is C4,
// one semitone a step, while durations run from 0 for a sixteenth to 4 for a whole note.
Result<ImportedAbc> Read(const QByteArray& text) { return ImportAbc(text); }

std::string Text(const QByteArray& b) { return b.toStdString(); }

// The score read back from its own export is the score, and exporting that
// again gives the same text.
void ExpectRoundTrip(const std::vector<ScoreFields>& events, const ScoreProperties& properties,
                     const std::string& what) {
  const QByteArray abc = WriteAbc(events, properties);
  const Result<ImportedAbc> back = Read(abc);
  // A failed ASSERT leaves only this function, before value() is read from a failed import; the
  // calling test goes on with its next case.
  ASSERT_TRUE(back) << what << ": " << back.reason().toStdString() << "\n" << Text(abc);
  EXPECT_EQ(back.value().properties, properties) << what << "\n" << Text(abc);
  // The counts must agree before the loop indexes both lists. A note split at a barline and not
  // joined again on import shows up here as an extra event.
  ASSERT_EQ(back.value().events.size(), events.size()) << what << "\n" << Text(abc);
  for (size_t i = 0; i < events.size(); ++i)
    EXPECT_EQ(back.value().events[i], events[i]) << what << ": event " << i + 1 << "\n" << Text(abc);
  // The writer's own text must give the reader nothing to report, so the notice has to equal an
  // untouched one.
  EXPECT_EQ(back.value().notice, AbcImportNotice{}) << what << "\n"
                                                    << AbcImportNoticeText(back.value().notice).toStdString();
  EXPECT_EQ(Text(WriteAbc(back.value().events, back.value().properties)), Text(abc)) << what;
}

// ABC -> score -> ABC -> score: the two scores are the same.
void ExpectAbcRoundTrip(const QByteArray& abc, const std::string& what) {
  const Result<ImportedAbc> first = Read(abc);
  ASSERT_TRUE(first) << what << ": " << first.reason().toStdString();
  // The notice of the first import is not compared, so the source text may hold things the score
  // does not keep. What did reach the score must then survive without loss.
  ExpectRoundTrip(first.value().events, first.value().properties, what);
}

TEST(AbcWriter, HeaderAndBodyOfASmallScore) {
  ScoreProperties p = NewScoreProperties();
  p.title = "Fr\xC3\xA8re";
  p.composer = "Trad.";
  p.keyFifths = -1;
  p.tempo = 120;
  const std::vector<ScoreFields> events = {NoteFields(8, 2), NoteFields(10, 2), NoteFields(12, 2),
                                           RestFields(2),    NoteFields(14, 3), NoteFields(20, 3)};
  // With L:1/8 a quarter is written as 2 and a half as 4. K:F flattens only B, so the F#4 needs
  // its own sharp.
  EXPECT_EQ(Text(WriteAbc(events, p)),
            "%abc-2.1\nX:1\nT:Fr\xC3\xA8re\nC:Trad.\nM:4/4\nL:1/8\nQ:1/4=120\nK:F\nC2 D2 E2 z2| ^F4 c4|]\n");
}

TEST(AbcWriter, NotesShorterThanAQuarterAreBeamedByTheMetre) {
  struct Case {
    Metre metre;
    std::vector<ScoreFields> events;
    const char* body;
  };
  const ScoreFields c8 = NoteFields(8, 1);
  const ScoreFields c4 = NoteFields(8, 2);
  // Eighths join in threes in 6/8 and in twos in 3/4. In 4/4 the rest on the third eighth breaks
  // the group, leaving the fourth alone, and the second half of the bar is one group of four.
  const Case cases[] = {
      {{6, 8}, {c8, c8, c8, c8, c8, c8}, "\nCCC CCC|]"},
      {{3, 4}, {c8, c8, c8, c8, c8, c8}, "\nCC CC CC|]"},
      {{4, 4}, {c8, c8, RestFields(1), c8, c8, c8, c8, c8}, "\nCC z C CCCC|]"},
      {{2, 4}, {c8, c4, c8}, "\nC C2 C|]"},
  };
  for (const Case& c : cases) {
    ScoreProperties p = NewScoreProperties();
    p.metre = c.metre;
    // Each body starts with a line break and ends with the final bar, so the search pins the whole
    // line of music and not just a part of it.
    const std::string abc = Text(WriteAbc(c.events, p));
    EXPECT_NE(abc.find(c.body), std::string::npos) << abc;
    ExpectRoundTrip(c.events, p, c.body);
  }
}

TEST(AbcWriter, TheUnitIsTheOneOfTheShorterBody) {
  std::vector<ScoreFields> sixteenths(8, NoteFields(8, 0));
  const std::string abc = Text(WriteAbc(sixteenths, NewScoreProperties()));
  EXPECT_NE(abc.find("\nL:1/16\n"), std::string::npos) << abc;
  // Beamed as half a bar of 4/4.
  EXPECT_NE(abc.find("\nCCCCCCCC|]"), std::string::npos) << abc;
}

TEST(AbcWriter, AccidentalsFollowTheBarRule) {
  ScoreProperties p = NewScoreProperties();
  p.metre = {2, 4};
  // F#4 F4 F#4 | F#4 F5, then in the next bar F#4 tied over into the bar after.
  EventExtras tie;
  tie.tieToNext = true;
  const std::vector<ScoreFields> events = {NoteFields(14, 1), NoteFields(13, 1), NoteFields(14, 2),
                                           NoteFields(14, 2), NoteFields(25, 2), ScoreFields(14, 3, 1, 0, 0, 3, tie),
                                           NoteFields(14, 3)};
  // The sixth event, the tied F#4, is rebuilt with NoteFields so that only its tie is set by hand.
  // The checks use this list.
  std::vector<ScoreFields> fixed = events;
  fixed[5] = NoteFields(14, 3);
  fixed[5].extras = tie;
  const std::string abc = Text(WriteAbc(fixed, p));
  // In the first bar the natural cancels the sharp and the third note needs the sharp again. Each
  // new bar starts afresh, even for the note tied over from the bar before, and F5 gets a natural
  // although the sharp before it was an octave lower.
  EXPECT_NE(abc.find("^F=F ^F2| ^F2 =f2| ^F4-| ^F4|]"), std::string::npos) << abc;
  ExpectRoundTrip(fixed, p, "accidentals");
}

TEST(AbcWriter, ScoresWithEveryMarkComeBackAsTheyWere) {
  ScoreProperties p;
  p.metre = {3, 4};
  p.pickup = Fraction(1, 4);
  p.keyFifths = -3;
  // In ABC a percent sign starts a comment and a backslash starts an escape, so both must be
  // protected on export to come back as plain characters.
  p.title = "Tutto al 100% \\'e";
  p.tempo = kDefaultQuarterBpm;
  p.program = 40;
  std::vector<ScoreFields> e;
  // Key 0 adds a rest. The mark is applied to the extras before the event is copied into the list.
  const auto add = [&e](int key, int duration, auto&& mark) {
    ScoreFields f = key ? NoteFields(key, duration) : RestFields(duration);
    mark(f.extras);
    e.push_back(f);
  };
  const auto none = [](EventExtras&) {};
  add(11, 2, [](EventExtras& x) {  // Eb4, spelled as the key has it
    x.spelled = true;
    x.alter = -1;
    x.chord = "Cm";
    x.lyric = "Quan-";
    x.syllabic = Syllabic::kBegin;
  });
  // The held syllable needs a following note without a lyric, which is the next event; that one
  // also closes the slur.
  add(13, 2, [](EventExtras& x) {
    x.repeatStart = true;
    x.slurStart = true;
    x.dynamic = Dynamic::kP;
    x.lyric = "do";
    x.syllabic = Syllabic::kEnd;
    x.lyricExtend = true;
  });
  add(15, 2, [](EventExtras& x) { x.slurEnd = true; });
  add(18, 1, [](EventExtras& x) {  // a dotted eighth, staccato and accented
    x.dots = 1;
    x.articulations = kStaccato | kAccent;
  });
  // The space belongs to the lyric and must not spread it over two notes. This sixteenth completes
  // the quarter begun by the dotted eighth.
  add(20, 0, [](EventExtras& x) { x.lyric = "la luna"; });
  add(22, 2, [](EventExtras& x) { x.grace = true; });
  add(20, 2, [](EventExtras& x) {
    x.tieToNext = true;
    x.hairpin = Hairpin::kCrescendo;
  });
  add(20, 2, [](EventExtras& x) { x.hairpin = Hairpin::kEnd; });
  // The middle event is a rest, so the triplet of eighths, one quarter long in all, must hold
  // together around it.
  for (int i = 0; i < 3; ++i) add(i == 1 ? 0 : 22 + i, 1, [](EventExtras& x) { x.tuplet = 3; });
  add(23, 2, [](EventExtras& x) {
    x.ending = 1;
    x.articulations = kTenuto | kFermata;
  });
  add(25, 3, [](EventExtras& x) {
    x.ending = 1;
    x.repeatEnd = true;
  });
  add(30, 4, [](EventExtras& x) {
    x.ending = 2;
    x.dots = 1;
    x.dynamic = Dynamic::kFF;
    x.hairpin = Hairpin::kDiminuendo;
  });
  add(36, 3, [](EventExtras& x) { x.hairpin = Hairpin::kEnd; });
  add(1, 3, [](EventExtras& x) {  // F3 spelled E#
    x.spelled = true;
    x.alter = 1;
  });
  add(2, 2, none);  // F#3 unspelled in a flat key
  // Counted from the pickup, the half on key 1 and this whole rest both start on the third beat of
  // a 3/4 bar. Each crosses a barline and must still come back as one event.
  add(0, 4, none);
  ExpectRoundTrip(e, p, "every mark");

  // The same without a metre, in C, with a tempo only quarters of 1/16 give exactly.
  p.metre = {};
  p.pickup = Fraction(0);
  p.keyFifths = 0;
  // 100.25 quarters a minute are 401 sixteenths a minute, a whole number.
  p.tempo = 100.25;
  p.program = 0;
  ExpectRoundTrip(e, p, "no metre");
}

TEST(AbcWriter, LyricsUnderEveryLine) {
  std::vector<ScoreFields> e;
  for (int i = 0; i < 20; ++i) {
    ScoreFields f = NoteFields(8 + i % 5, 2);
    if (i % 3 == 0) f.extras.lyric = "la-" + std::to_string(i);  // a hyphen of the text itself
    e.push_back(f);
  }
  const std::string abc = Text(WriteAbc(e, NewScoreProperties()));
  // A star passes over a note without a lyric, and the backslash keeps the hyphen from dividing
  // the word.
  EXPECT_NE(abc.find("w: la\\-0 * * la\\-3 * *"), std::string::npos) << abc;
  ExpectRoundTrip(e, NewScoreProperties(), "lyrics");
}

TEST(AbcWriter, AbcRoundTripOfSnippets) {
  const char* snippets[] = {
      "X:1\nM:6/8\nL:1/8\nK:Am\nE|E>AA ABc|B>ee e2d|c>AA ABc|B^GE E2E|\n",
      "X:1\nM:4/4\nL:1/8\nK:D\n|: (3ABc d2 {g}f4 | \"D\"!p!(d2 e2) .f2 !fermata!g2 |1 a8 :|2 b8 |]\n",
      "X:1\nM:3/4\nL:1/4\nK:Bb\nB _e =e | ^f2 f | B,3- | B, z z |\nw: one two_ three four - five\n",
      "X:1\nL:1/16\nK:C\nA B c d e2 f2 g4 a8 b16\n",
      "X:1\nM:2/2\nL:1/8\nK:Eb\n[CEG]4 z4 | c'8 | C,8 | A,2 A,6 |]\n",
  };
  for (const char* s : snippets) ExpectAbcRoundTrip(s, s);
}

TEST(AbcWriter, AbcRoundTripOfRealTunes) {
  QStringList files = {QStringLiteral(PENTARA_SOURCE_DIR "/tests/external/abc_elements.abc")};
  const QDir examples(QStringLiteral("/usr/share/doc/abcmidi/examples"));
  // The abcmidi tunes are used only where they are installed, and a missing one is passed over.
  // The file from the source tree must open.
  for (const char* name : {"araber", "boys", "coleraine", "daramud", "dergasn", "baym_rebin"})
    if (examples.exists(QString::fromLatin1(name) + QStringLiteral(".abc")))
      files << examples.filePath(QString::fromLatin1(name) + QStringLiteral(".abc"));
  for (const QString& path : files) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    ExpectAbcRoundTrip(f.readAll(), path.toStdString());
  }
}

}  // namespace
}  // namespace pentara

namespace pentara {
namespace {

// Scores of random events and marks, of the kinds the score holds, come back
// from their export as they were: a fixed seed, so a failure is repeatable.
TEST(AbcWriter, RandomScoresComeBackAsTheyWere) {
  uint32_t seed = 12345;
  // Unsigned arithmetic wraps, so the sequence is the same everywhere. The first call turns 12345
  // into 3554416254, whose upper half is 54236; modulo 6 that is 2, so the first score is in 3/4.
  // Adding, removing or reordering a call changes everything drawn after it.
  const auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  constexpr Metre kMetres[] = {{0, 4}, {2, 4}, {3, 4}, {4, 4}, {6, 8}, {2, 2}};
  for (int score = 0; score < 200; ++score) {
    ScoreProperties p;
    p.metre = kMetres[next(6)];
    p.keyFifths = static_cast<int>(next(15)) - 7;
    // From 40 to 289.75 in quarter steps, which a double holds exactly, so the properties can be
    // compared for equality.
    p.tempo = 40.0 + next(1000) * 0.25;
    std::vector<ScoreFields> e;
    const int count = 1 + static_cast<int>(next(60));
    // Kept across events, so that an ending covers a run of them until another is drawn.
    int ending = 0;
    for (int i = 0; i < count; ++i) {
      const bool rest = next(6) == 0;
      const int key = rest ? 0 : 1 + static_cast<int>(next(36));
      ScoreFields f = rest ? RestFields(static_cast<int>(next(5))) : NoteFields(key, static_cast<int>(next(5)));
      EventExtras& x = f.extras;
      x.grace = !rest && next(12) == 0;
      if (!x.grace) {
        x.dots = next(5) == 0 ? 1 : 0;
        x.tuplet = next(6) == 0 ? 3 : 0;
        if (x.dots && x.tuplet) x.dots = 0;
        x.articulations = static_cast<uint8_t>(next(4) == 0 ? next(16) : 0);
        x.dynamic = next(8) == 0 ? static_cast<Dynamic>(next(7)) : Dynamic::kNone;
        x.slurStart = next(10) == 0;
        x.slurEnd = next(10) == 0;
        x.repeatStart = next(15) == 0;
        x.repeatEnd = next(15) == 0;
        if (next(10) == 0) ending = static_cast<int>(next(3));
        if (!rest && next(5) == 0) x.lyric = next(2) ? "la" : "do re";
        if (next(9) == 0) x.chord = next(2) ? "Am" : "G7/B";
      }
      x.ending = static_cast<int8_t>(ending);
      // The flat spelling is drawn only for keys that have one.
      if (!rest && next(3) == 0 && CanSpell(key, -1)) {
        x.spelled = true;
        x.alter = -1;
      }
      e.push_back(f);
    }
    // Ties only between notes of one key; a held syllable only before a note without one.
    for (size_t i = 0; i + 1 < e.size(); ++i) {
      // The next event takes this one's key and spelling but keeps its own duration and other
      // marks, so a rest there becomes a note. Going forward lets ties form chains.
      if (e[i][0] && !e[i].extras.grace && !e[i + 1].extras.grace && next(5) == 0) {
        EventExtras extras = e[i + 1].extras;
        e[i + 1] = NoteFields(e[i][0], e[i + 1][1]);
        e[i + 1].extras = extras;
        e[i + 1].extras.spelled = e[i].extras.spelled;
        e[i + 1].extras.alter = e[i].extras.alter;
        e[i].extras.tieToNext = true;
      }
    }
    // Grace notes lie in the ending of their note.
    for (size_t i = e.size(); i-- > 1;)
      if (e[i - 1].extras.grace) e[i - 1].extras.ending = e[i].extras.ending;
    for (size_t i = 0; i < e.size(); ++i) {
      if (e[i].extras.lyric.empty()) continue;
      // Looks past rests and grace notes for the next full note. This has to follow the tie loop,
      // which may have turned a rest into a note.
      size_t n = i + 1;
      while (n < e.size() && (e[n][0] == 0 || e[n].extras.grace)) ++n;
      if (n < e.size() && e[n].extras.lyric.empty() && next(3) == 0) e[i].extras.lyricExtend = true;
    }
    ExpectRoundTrip(e, p, "random score " + std::to_string(score));
    // Stops at the first failing score, whose number is in the message, instead of printing up to
    // 200 of them.
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace pentara
