// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <string>

#include "interchange/AbcReader.h"
#include "interchange/AbcTuneList.h"
#include "interchange/HeldValues.h"
#include "model/NoteValue.h"

namespace pentara {
namespace {

// One event as "MIDI length" (rests "z length"), then its spelling and marks:
// "70b 1/8" is a B flat eighth, "66# 1/8" an F sharp spelled so in a flat key...
std::string Describe(const ScoreFields& f) {
  // Marks are appended in one fixed order, so an expected string must list them in that order too:
  // tuplet, tie, grace, repeats, ending, slurs, articulations, dynamic, hairpin, chord symbol,
  // lyric. A staccato note that starts a slur is "69 1/8 ( stacc", not the reverse.
  const EventExtras& x = f.extras;
  // The length is a fraction of a whole note in lowest terms, with dots and tuplet already
  // applied: a dotted eighth prints as 3/16, a triplet eighth as 1/12, a whole note as 1/1.
  const Fraction length = EventLength(f[1], x);
  // Key 0 marks a rest. Other keys sit 52 below their MIDI note, so key 1 is MIDI 53 and key 36 is
  // MIDI 88.
  std::string s = f[0] ? std::to_string(f[0] + 52) : "z";
  // The letter appears only when the event carries an explicit spelling; an F sharp without one
  // prints as plain "66". A spelled event with alter 0 prints "n".
  if (x.spelled) s += x.alter < 0 ? "b" : x.alter > 0 ? "#" : "n";
  s += ' ';
  s += std::to_string(length.num());
  s += '/';
  s += std::to_string(length.den());
  if (x.tuplet) s += " 3:2";
  if (x.tieToNext) s += " tie";
  if (x.grace) s += " grace";
  if (x.repeatStart) s += " |:";
  if (x.repeatEnd) s += " :|";
  // An ending other than 0 or 1 prints as "[2", so a wrong number above 2 would not show in the
  // text.
  if (x.ending) s += x.ending == 1 ? " [1" : " [2";
  if (x.slurStart) s += " (";
  if (x.slurEnd) s += " )";
  if (x.articulations & kStaccato) s += " stacc";
  if (x.articulations & kAccent) s += " acc";
  if (x.articulations & kTenuto) s += " ten";
  if (x.articulations & kFermata) s += " ferm";
  // The enum's numeric value is the index, so the names must stay in the enum's order, and a value
  // above 6 would read past the end of the array.
  constexpr const char* kDynamics[] = {"", " pp", " p", " mp", " mf", " f", " ff"};
  s += kDynamics[static_cast<int>(x.dynamic)];
  // Indexed in the same way as the dynamics: value 3 closes either kind of hairpin, so the text
  // does not tell which one ended.
  constexpr const char* kHairpins[] = {"", " cresc", " dim", " hairpin-end"};
  s += kHairpins[static_cast<int>(x.hairpin)];
  if (!x.chord.empty()) s += " \"" + x.chord + "\"";
  if (!x.lyric.empty()) {
    // The hyphens show which sides of a syllable join a neighbour: value 1 gives "la-", 2 gives
    // "-la-", 3 gives "-la", and 0 is a word on its own.
    constexpr const char* kSyllabic[] = {"", "-", "-", ""};
    const int sy = static_cast<int>(x.syllabic);
    s += " w:" + std::string(sy == 2 || sy == 3 ? "-" : "") + x.lyric + kSyllabic[sy];
  }
  // This is tested apart from the lyric text, so an extender on an event with no syllable still
  // shows, as a bare "_".
  if (x.lyricExtend) s += "_";
  return s;
}

// Joining the events into one string lets a single comparison check their number, order and marks
// together; an empty list gives an empty string.
std::string Describe(const std::vector<ScoreFields>& events) {
  std::string s;
  for (const ScoreFields& f : events) {
    if (!s.empty()) s += ", ";
    s += Describe(f);
  }
  return s;
}

// Passes no tune index, so it suits texts with a single tune; the tests that choose among several
// call ImportAbc themselves.
Result<ImportedAbc> Read(const std::string& text) { return ImportAbc(QByteArray::fromStdString(text)); }

// L:1/8 makes a bare letter an eighth, and M:4/4 makes a bar rest "Z" a whole note. Changing
// either would change the expected lengths of the cases that rely on this header.
constexpr const char* kHeader = "X:1\nM:4/4\nL:1/8\nK:C\n";

struct BodyCase {
  const char* name;
  const char* body;  // after kHeader, unless it starts with "X:"
  // Expected events in the form Describe gives. For "A>>B" with a quarter unit, the first note
  // grows to 7/4 of a quarter, 7/16, which no single value holds, so it becomes 3/8 tied to 1/16,
  // and B keeps 1/16. With ratio 2 1, a pair of eighths shares its 1/4 as 1/6 and 1/12.
  const char* events;
};

// Each body element with the events it must give.
const BodyCase kBodyCases[] = {
    {"letters and octaves", "C D E F G A B c d e f g a b c' d' e'",
     "60 1/8, 62 1/8, 64 1/8, 65 1/8, 67 1/8, 69 1/8, 71 1/8, 72 1/8, 74 1/8, 76 1/8, 77 1/8, 79 1/8, 81 1/8, "
     "83 1/8, 84 1/8, 86 1/8, 88 1/8"},
    {"commas", "F, G, c,", "53 1/8, 55 1/8, 60 1/8"},
    {"accidentals hold to the bar line, per octave", "^F F f | F _B B =B",
     "66 1/8, 66 1/8, 77 1/8, 65 1/8, 70b 1/8, 70b 1/8, 71 1/8"},
    {"a tie carries the accidental over the bar line", "^c2- | c2 c2", "73 1/4 tie, 73 1/4, 72 1/4"},
    {"lengths", "A2 A/2 A3/2 A/ A3 A4 A6 A8", "69 1/4, 69 1/16, 69 3/16, 69 1/16, 69 3/8, 69 1/2, 69 3/4, 69 1/1"},
    {"// with a quarter unit", "X:1\nL:1/4\nK:C\nA// A/ A", "69 1/16, 69 1/8, 69 1/4"},
    {"broken rhythm", "A>B A<B", "69 3/16, 71 1/16, 69 1/16, 71 3/16"},
    {"double broken rhythm", "X:1\nL:1/4\nK:C\nA>>B", "69 3/8 tie, 69 1/16, 71 1/16"},
    {"broken rhythm in the ratio %%MIDI ratio sets", "X:1\nL:1/8\n%%MIDI ratio 2 1\nK:C\nA>B A<B",
     "69 1/6 3:2, 71 1/12 3:2, 69 1/12 3:2, 71 1/6 3:2"},
    {"%%MIDI ratio holds from where it stands", "A>B\n%%MIDI ratio 2 1 % swing\nA>B",
     "69 3/16, 71 1/16, 69 1/6 3:2, 71 1/12 3:2"},
    {"%%MIDI ratio leaves >> as it is", "X:1\nL:1/4\n%%MIDI ratio 2 1\nK:C\nA>>B", "69 3/8 tie, 69 1/16, 71 1/16"},
    {"a %%MIDI ratio without two positive numbers is ignored",
     "%%MIDI ratio 2\nA>B\n%%MIDI ratio 0 1\nA>B\n%%MIDI ratio 2 1 3\nA>B\n%%MIDI ratio 2x 1\nA>B",
     "69 3/16, 71 1/16, 69 3/16, 71 1/16, 69 3/16, 71 1/16, 69 3/16, 71 1/16"},
    {"rests", "z z2 x/ Z", "z 1/8, z 1/4, z 1/16, z 1/1"},
    {"rests of several bars, one a bar", "X:1\nM:3/4\nL:1/4\nK:C\nZ3 | A3", "z 3/4, z 3/4, z 3/4, 69 3/4"},
    {"ties", "A-A A2-A", "69 1/8 tie, 69 1/8, 69 1/4 tie, 69 1/8"},
    {"a tie between different pitches is dropped", "A-B", "69 1/8, 71 1/8"},
    {"triplets", "(3ABc (3A2Bz c",
     "69 1/12 3:2, 71 1/12 3:2, 72 1/12 3:2, 69 1/6 3:2, 71 1/12 3:2, z 1/12 3:2, 72 1/8"},
    {"triplet of four", "(3:2:4A/B/c/d/", "69 1/24 3:2, 71 1/24 3:2, 72 1/24 3:2, 74 1/24 3:2"},
    {"duplet in compound time", "X:1\nM:6/8\nL:1/8\nK:C\n(2AB", "69 3/16, 71 3/16"},
    {"slurs", "(AB) (c", "69 1/8 (, 71 1/8 ), 72 1/8 ("},
    {"grace notes", "{g}A {/fg}B", "79 1/8 grace, 69 1/8, 77 1/8 grace, 79 1/8 grace, 71 1/8"},
    {"decorations", ".A !accent!B LB !tenuto!c !fermata!d Hd !>!e",
     "69 1/8 stacc, 71 1/8 acc, 71 1/8 acc, 72 1/8 ten, 74 1/8 ferm, 74 1/8 ferm, 76 1/8 acc"},
    {"dynamics and hairpins", "!pp!A !mf!B !crescendo(!c d !crescendo)!e !>(!f !>)!g !ff!a",
     "69 1/8 pp, 71 1/8 mf, 72 1/8 cresc, 74 1/8, 76 1/8 hairpin-end, 77 1/8 dim, 79 1/8 hairpin-end, 81 1/8 ff"},
    {"chord symbols and annotations", "\"Am\"A \"^above\"B \"F#m7/C#\"z", "69 1/8 \"Am\", 71 1/8, z 1/8 \"F#m7/C#\""},
    {"chords keep their top note", "[CEG]2 [c2e2]", "67 1/4, 76 1/4"},
    {"repeats", "|: A B :| c :: d |]", "69 1/8 |:, 71 1/8 :|, 72 1/8 :|, 74 1/8 |:"},
    {"endings", "|: A |1 B :|2 c || d", "69 1/8 |:, 71 1/8 :| [1, 72 1/8 [2, 74 1/8"},
    {"bracketed endings", "A [1 B :| [2 c |] d", "69 1/8, 71 1/8 :| [1, 72 1/8 [2, 74 1/8"},
    {"bar lines", "A | B || c |] d [| e |", "69 1/8, 71 1/8, 72 1/8, 74 1/8, 76 1/8"},
    {"lyrics", "A B c d e f\nw: la- la la_ * mi",
     "69 1/8 w:la-, 71 1/8 w:-la, 72 1/8 w:la_, 74 1/8, 76 1/8, 77 1/8 w:mi"},
    {"lyrics skip rests and grace notes; | goes to the next bar", "A z {g}B c | d e\nw: a b | c",
     "69 1/8 w:a, z 1/8, 79 1/8 grace, 71 1/8 w:b, 72 1/8, 74 1/8 w:c, 76 1/8"},
    {"spacers, comments and continuations", "A y B y20c % comment\\\nd", "69 1/8, 71 1/8, 72 1/8, 74 1/8"},
    {"inline fields", "A [K:D] F [L:1/4] F [M:3/4] c", "69 1/8, 66 1/8, 66 1/4, 73 1/4"},
};

TEST(AbcReader, BodyElementsGiveTheirEvents) {
  for (const BodyCase& c : kBodyCases) {
    const std::string body = c.body;
    // rfind with position 0 can match only at the very start, so this is a prefix test. A body
    // that brings its own "X:" is a whole tune and must not get a second header.
    const Result<ImportedAbc> r = Read(body.rfind("X:", 0) == 0 ? body : kHeader + body);
    // A fatal assertion, because the next line takes the value, which a refused import does not
    // have. It also ends the test, so the cases after a refused one do not run.
    ASSERT_TRUE(r) << c.name << ": " << r.reason().toStdString();
    EXPECT_EQ(Describe(r.value().events), c.events) << c.name;
  }
}

TEST(AbcReader, HeaderFieldsBecomeScoreProperties) {
  // The tune combines header fields that interact: the tempo is given in dotted quarters, and a
  // single eighth stands before the first bar line.
  const Result<ImportedAbc> r =
      Read("X:12\nT:Coleraine\nT:second title\nC:Trad.\nM:6/8\nL:1/8\nQ:3/8=60\n%%MIDI program 73\nK:Am\nE|A2A ABc|\n");
  ASSERT_TRUE(r) << r.reason().toStdString();
  const ScoreProperties& p = r.value().properties;
  EXPECT_EQ(r.value().tuneNumber, 12);
  // The first T: line gives the title. The second is left out, and the zero total below shows that
  // this is not counted as a loss.
  EXPECT_EQ(p.title, "Coleraine");
  EXPECT_EQ(p.composer, "Trad.");
  EXPECT_EQ(p.metre, (Metre{6, 8}));
  // The lone E before the first bar line lasts one eighth, less than the 6/8 bar, and so becomes
  // the pickup.
  EXPECT_EQ(p.pickup, Fraction(1, 8));
  EXPECT_EQ(p.keyFifths, 0);
  // The stored tempo counts quarters. Q:3/8=60 means 60 dotted quarters a minute, each one and a
  // half quarters long, so 60 * 1.5 = 90.
  EXPECT_DOUBLE_EQ(p.tempo, 90.0);
  EXPECT_EQ(p.program, 73);
  EXPECT_EQ(r.value().notice.Total(), 0) << AbcImportNoticeText(r.value().notice).toStdString();
}

TEST(AbcReader, MetresTemposAndDefaultUnit) {
  struct Case {
    const char* header;
    Metre metre;
    double tempo;
    // Shows the default unit wherever the header has no L: field.
    Fraction firstLength;  // of the note "A"
  };
  // Without L:, the unit depends on the metre as a fraction: (2+3)/8 is 0.625, below 0.75, so it
  // is a sixteenth, while 2/2 gives an eighth. An absent metre and "none" both give {0, 4}. Tempos
  // are turned into quarters, so 1/8=200 becomes 100; a bare Q:100 counts L: units, here quarters;
  // and 500 is held to 300.
  const Case cases[] = {
      {"M:C\n", {4, 4}, kDefaultQuarterBpm, Fraction(1, 8)},
      {"M:C|\n", {2, 2}, kDefaultQuarterBpm, Fraction(1, 8)},
      {"M:2/4\n", {2, 4}, kDefaultQuarterBpm, Fraction(1, 16)},  // below 3/4 the unit is a sixteenth
      {"M:none\n", {0, 4}, kDefaultQuarterBpm, Fraction(1, 8)},
      {"M:(2+3)/8\n", {5, 8}, kDefaultQuarterBpm, Fraction(1, 16)},
      {"Q:1/4=120\n", {0, 4}, 120.0, Fraction(1, 8)},
      {"Q:\"Allegro\" 1/8=200\n", {0, 4}, 100.0, Fraction(1, 8)},
      {"L:1/4\nQ:100\n", {0, 4}, 100.0, Fraction(1, 4)},
      {"Q:1/4=500\n", {0, 4}, 300.0, Fraction(1, 8)},
  };
  for (const Case& c : cases) {
    // The header is built here rather than taken from kHeader, whose M: and L: fields would hide
    // the defaults under test.
    const Result<ImportedAbc> r = Read(std::string("X:1\n") + c.header + "K:C\nA\n");
    ASSERT_TRUE(r) << c.header << r.reason().toStdString();
    EXPECT_EQ(r.value().properties.metre, c.metre) << c.header;
    EXPECT_DOUBLE_EQ(r.value().properties.tempo, c.tempo) << c.header;
    EXPECT_EQ(EventLength(r.value().events[0][1], r.value().events[0].extras), c.firstLength) << c.header;
  }
}

TEST(AbcReader, KeysModesAndExplicitAccidentals) {
  struct Case {
    const char* key;
    // Sharps count as positive and flats as negative.
    int fifths;
    const char* scale;  // the MIDI notes of "C D E F G A B"
    int reduced;        // key signatures no key has
  };
  // A mode takes the signature of its major key: D mixolydian has the one sharp of G. Explicit
  // accidentals that add up to some key's signature become that key, as C ^f does. Otherwise the
  // signature is reduced and counted, but the notes still sound as written: "Dphr ^F" keeps -2 and
  // gives F as 66. Clef words do not affect the result, and a clef with no key reads as C. Flats
  // from the key print with "b", sharps without a letter.
  const Case cases[] = {
      {"G", 1, "60 62 64 66 67 69 71", 0},           {"Bb", -2, "60 62 63b 65 67 69 70b", 0},
      {"F#m", 3, "61 62 64 66 68 69 71", 0},         {"A minor", 0, "60 62 64 65 67 69 71", 0},
      {"D Dorian", 0, "60 62 64 65 67 69 71", 0},    {"Dmix", 1, "60 62 64 66 67 69 71", 0},
      {"Ephr", 0, "60 62 64 65 67 69 71", 0},        {"Flyd", 0, "60 62 64 65 67 69 71", 0},
      {"Bloc", 0, "60 62 64 65 67 69 71", 0},        {"Gaeo", -2, "60 62 63b 65 67 69 70b", 0},
      {"C ^f", 1, "60 62 64 66 67 69 71", 0},  // a signature some key has is that key
      {"Dphr ^F", -2, "60 62 63b 66 67 69 70b", 1},  {"C^f^c^a", 0, "61 62 64 66 67 70 71", 1},
      {"D exp _b", -1, "60 62 64 65 67 69 70b", 0},  {"none", 0, "60 62 64 65 67 69 71", 0},
      {"G clef=bass", 1, "60 62 64 66 67 69 71", 0}, {"bass", 0, "60 62 64 65 67 69 71", 0},
      {"alto4", 0, "60 62 64 65 67 69 71", 0},
  };
  for (const Case& c : cases) {
    const Result<ImportedAbc> r = Read(std::string("X:1\nK:") + c.key + "\nC D E F G A B\n");
    ASSERT_TRUE(r) << c.key << ": " << r.reason().toStdString();
    EXPECT_EQ(r.value().properties.keyFifths, c.fifths) << c.key;
    std::string scale;
    for (const ScoreFields& f : r.value().events) {
      const std::string d = Describe(f);
      if (!scale.empty()) scale += ' ';
      // Keeps only what stands before the first space, the pitch and its spelling, so "63b 1/8"
      // adds "63b" and lengths play no part in the comparison.
      scale.append(d, 0, d.find(' '));
    }
    EXPECT_EQ(scale, c.scale) << c.key;
    EXPECT_EQ(r.value().notice.keySignatures, c.reduced) << c.key;
  }
}

TEST(AbcReader, ReductionsAreCounted) {
  struct Case {
    const char* text;
    // A pointer to the counter the case should raise, so that one loop can check a different field
    // of the notice in each case.
    int AbcImportNotice::*kind;
    int count;
    const char* events;
  };
  // Each text forces one kind of reduction, and the events show what is kept. A5 is 5/8, split
  // into 1/2 tied to 1/8. C,, is MIDI 36 and moves up by octaves to 60, c'' is 96 and moves down
  // to 84, while e' at 88 is the top key and stays, so the count is 2. V:2 and V:3 are dropped,
  // but V:1 goes on where it resumes. A third ending is kept as a second one.
  const Case cases[] = {
      {"X:1\nK:C\n[CEG] [DF]", &AbcImportNotice::chords, 2, "67 1/8, 65 1/8"},
      {"X:1\nK:C\nA5", &AbcImportNotice::splitLengths, 1, "69 1/2 tie, 69 1/8"},
      {"X:1\nK:C\nA//", &AbcImportNotice::roundedLengths, 1, "69 1/16"},
      {"X:1\nK:C\nC,, c'' e'", &AbcImportNotice::movedNotes, 2, "60 1/8, 84 1/8, 88 1/8"},
      {"X:1\nK:C\nF\nK:D\nF", &AbcImportNotice::keyChanges, 1, "65 1/8, 66 1/8"},
      {"X:1\nM:3/4\nK:C\nA3 z3 | [M:2/4] A2 z2", &AbcImportNotice::metreChanges, 1, "69 3/8, z 3/8, 69 1/4, z 1/4"},
      {"X:1\nQ:1/4=100\nK:C\nA [Q:1/4=80] B", &AbcImportNotice::tempoChanges, 1, "69 1/8, 71 1/8"},
      {"X:1\nK:C\n^^F __B", &AbcImportNotice::respelledNotes, 2, "67 1/8, 69 1/8"},
      {"X:1\nK:C\n_/e e", &AbcImportNotice::quarterTones, 1, "76 1/8, 76 1/8"},
      {"X:1\nK:C\n~A TB !trill!c \"<left\"d", &AbcImportNotice::unsupportedMarks, 4, "69 1/8, 71 1/8, 72 1/8, 74 1/8"},
      {"X:1\nK:C\nV:1\nAB\nV:2\ncd\nV:1\nef\nV:3\ng", &AbcImportNotice::otherVoices, 2,
       "69 1/8, 71 1/8, 76 1/8, 77 1/8"},
      {"X:1\nK:C\nAB\nw:a b\nw:c d", &AbcImportNotice::otherVerses, 1, "69 1/8 w:a, 71 1/8 w:b"},
      {"X:1\nM:2/4\nL:1/4\nK:C\nA2 | B | c2 | d2", &AbcImportNotice::movedBarLines, 1,
       "69 1/2, 71 1/4, 72 1/2, 74 1/2"},
      {"X:1\nM:7/3\nK:C\nA", &AbcImportNotice::unheldMetre, 1, "69 1/8"},
      {"X:1\nK:C\n|: A [1 B :| [2 c :| [3 d |]", &AbcImportNotice::endingsBeyondSecond, 1,
       "69 1/8 |:, 71 1/8 :| [1, 72 1/8 :| [2, 74 1/8 [2"},
  };
  for (const Case& c : cases) {
    const Result<ImportedAbc> r = Read(c.text);
    ASSERT_TRUE(r) << c.text << ": " << r.reason().toStdString();
    const AbcImportNotice& n = r.value().notice;
    EXPECT_EQ(n.*(c.kind), c.count) << c.text;
    // The total must equal the one expected counter, which shows that the same input was not also
    // counted under another kind.
    EXPECT_EQ(n.Total(), c.count) << c.text << "\n" << AbcImportNoticeText(n).toStdString();
    EXPECT_EQ(Describe(r.value().events), c.events) << c.text;
    EXPECT_FALSE(AbcImportNoticeText(n).isEmpty());
  }
}

TEST(AbcReader, BadInputIsRefusedWithLineAndColumn) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // Lines and columns count from 1. A bad length is reported at its first character, so in "A B0
  // c" it is column 4, not the note's column 3. An unclosed chord, quotation, grace group or
  // inline field is reported where it opens, and a bad header value just after its "M:" or
  // similar. A file without any X: field has no position to give. The texts are compared whole, so
  // rewording a message means changing it here too.
  const Case cases[] = {
      {"X:1\nT:no key\nABC\n", "riga 3, colonna 1: manca il campo K: prima della musica"},
      {"X:1\nT:no key\n", "riga 1, colonna 4: manca il campo K:"},
      {"X:1\nK:C\nA B0 c\n", "riga 3, colonna 4: durata non valida"},
      {"X:1\nK:C\nA B/0 c\n", "riga 3, colonna 4: durata non valida"},
      {"X:1\nK:C\nA B99999 c\n", "riga 3, colonna 4: durata non valida"},
      {"X:1\nK:C\nA [CEG B\n", "riga 3, colonna 3: accordo non chiuso"},
      {"X:1\nK:C\n\"Am A\n", "riga 3, colonna 1: testo tra virgolette non chiuso"},
      {"X:1\nK:C\nA {gf A\n", "riga 3, colonna 3: abbellimento non chiuso"},
      {"X:1\nK:C\nA [K:D A\n", "riga 3, colonna 3: campo tra parentesi quadre non chiuso"},
      {"X:1\nK:C\nA # B\n", "riga 3, colonna 3: carattere non previsto in ABC"},
      {"X:1\nK:C\nA 2\n", "riga 3, colonna 3: durata senza nota"},
      {"X:1\nK:C\n> A\n", "riga 3, colonna 1: ritmo puntato senza nota prima"},
      {"X:1\nK:Q\nA\n", "riga 2, colonna 3: tonalità non riconosciuta"},
      {"X:1\nM:3\nK:C\nA\n", "riga 2, colonna 3: metro non riconosciuto"},
      {"X:1\nL:0\nK:C\nA\n", "riga 2, colonna 3: unità di durata non valida"},
      {"X:1\nK:C\n(9:9:0A\n", "riga 3, colonna 1: gruppo irregolare non valido"},
      {"X:1\nK:C\n% only a comment\n", "riga 1, colonna 1: il brano non contiene note né pause"},
      {"T:no tune\nK:C\nA\n", "il file non contiene brani ABC (nessun campo X:)"},
  };
  for (const Case& c : cases) {
    const Result<ImportedAbc> r = Read(c.text);
    ASSERT_FALSE(r) << c.text;
    EXPECT_EQ(r.code(), kAbcRefused);
    // The whole message is compared, position included, because the position is what lets a user
    // find the mistake.
    EXPECT_EQ(r.reason().toStdString(), c.reason) << c.text;
  }
}

TEST(AbcReader, MoreEventsThanAScoreHoldsAreRefused) {
  std::string text = "X:1\nK:C\n";
  // Two notes a turn make 5002 notes, just over what a score holds.
  for (int i = 0; i < 2501; ++i) text += "A B ";
  const Result<ImportedAbc> r = Read(text);
  ASSERT_FALSE(r);
  // Only a part of the message is looked for, so the rest of its wording can change without
  // breaking this test.
  EXPECT_NE(r.reason().indexOf(QStringLiteral("più note e pause")), -1) << r.reason().toStdString();
  // Cuts the last "A B ", four characters and two notes, which leaves 5000 notes that must be
  // accepted. The pair of checks brackets the limit; 5001 itself is not tried.
  text.resize(text.size() - 4);
  EXPECT_TRUE(Read(text));
}

TEST(AbcTuneList, ListsTunesAndReadsTheOneAsked) {
  // The X: numbers 3, 8 and 9 differ on purpose from the positions 0, 1 and 2, so mixing up the
  // two would show. The free text before the first X: must not become a tune.
  const QByteArray file =
      "%abc-2.1\nfree text before the tunes\n\nX:3\nT:First\nK:C\nABC\n\nX:8\nT:Second\nT:subtitle\nK:G\nF\n"
      "\nX:9\nK:C\nc\n";
  const std::vector<AbcTuneEntry> tunes = ListAbcTunes(file);
  ASSERT_EQ(tunes.size(), 3u);
  EXPECT_EQ(tunes[0].number, 3);
  EXPECT_EQ(tunes[0].title, "First");
  EXPECT_EQ(tunes[1].number, 8);
  EXPECT_EQ(tunes[1].title, "Second");
  EXPECT_EQ(tunes[2].title, "");
  // The second argument is a position counted from 0, not an X: number: 1 asks for the tune
  // numbered 8. Its F sounds as 66 only if that tune's own K:G applies.
  const Result<ImportedAbc> second = ImportAbc(file, 1);
  ASSERT_TRUE(second) << second.reason().toStdString();
  EXPECT_EQ(Describe(second.value().events), "66 1/8");
  EXPECT_EQ(second.value().properties.title, "Second");
  // Position 3 is one past the last of the three tunes. The message counts from 1 and so speaks of
  // tune 4.
  const Result<ImportedAbc> missing = ImportAbc(file, 3);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.reason().toStdString(), "il file contiene 3 brani ABC, non il brano 4");
  // A bad tune names the file's own line.
  const Result<ImportedAbc> bad = ImportAbc("X:1\nK:C\nA\n\nX:2\nK:C\nA0\n", 1);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.reason().toStdString(), "riga 7, colonna 2: durata non valida");
}

TEST(AbcTuneList, KnowsAbcByItsFirstField) {
  EXPECT_TRUE(LooksLikeAbc("X:1\nK:C\nA"));
  // A byte order mark, comments, directives and free text may all come before X:, and a space may
  // follow the colon. In the next check a T: field comes first, and that is enough to say no.
  EXPECT_TRUE(LooksLikeAbc("\xEF\xBB\xBF%abc-2.1\n%%pagewidth 21cm\nsome text\nX: 4\n"));
  EXPECT_FALSE(LooksLikeAbc("T:title first\nX:1\n"));
  EXPECT_FALSE(LooksLikeAbc("2*2*0*9*0*2\r\n8*3*0*12*0*3\r\n"));
  EXPECT_FALSE(LooksLikeAbc("MThd\0\0\0\x06"));
  EXPECT_FALSE(LooksLikeAbc(""));
  EXPECT_TRUE(HasAbcFileExtension(QStringLiteral("/a/b/Tunes.ABC")));
  // Only the file's own ending counts, not one in a folder name; the check above shows that case
  // does not matter.
  EXPECT_FALSE(HasAbcFileExtension(QStringLiteral("/a/b.abc/tune.tvm")));
}

TEST(AbcTuneList, Latin1TextIsReadAsUtf8) {
  // The byte E9 followed by a line end is not valid UTF-8, so the text has to be taken as Latin-1,
  // where it is é. The title then holds the two UTF-8 bytes of that letter.
  const Result<ImportedAbc> r = ImportAbc(QByteArray("X:1\nT:Caf\xE9\nK:C\nA\n"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r.value().properties.title, "Caf\xC3\xA9");
}

TEST(AbcReader, TextMnemonicsBecomeLetters) {
  // Each doubled backslash in this literal is a single one in the ABC text. An escaped percent
  // sign stays in the title, while the bare one starts a comment that is cut off along with the
  // space before it. A mnemonic that is not known, \q, stays as written.
  const Result<ImportedAbc> r =
      Read("X:1\nT:Caf\\'e \\`a \\\"u \\~n \\cc \\oa \\ss \\/o \\u20ac 100\\% a\\\\b \\q % comment\nK:C\nA\n");
  ASSERT_TRUE(r);
  EXPECT_EQ(r.value().properties.title,
            "Caf\xC3\xA9 \xC3\xA0 \xC3\xBC \xC3\xB1 \xC3\xA7 \xC3\xA5 \xC3\x9F \xC3\xB8 \xE2\x82\xAC 100% a\\b \\q");
  // Control characters and lone surrogates are no text: left out, so that the
  // export reads back with the same title.
  const Result<ImportedAbc> odd = Read("X:1\nT:a\\u000e9 \\u000ab\\ud800c\nK:C\nA\n");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd.value().properties.title, "a9 bc");
}

TEST(HeldValues, LengthsAsValuesAndTiedPieces) {
  for (int d = 0; d < 5; ++d)
    for (int8_t dots = 0; dots <= 1; ++dots)
      for (int8_t tuplet : {int8_t{0}, int8_t{3}}) {
        // A dotted triplet value is as long as a plain one: a triplet eighth is 1/12, and with a
        // dot 1/8, a plain eighth. The length alone could not give it back, so the round trip
        // leaves it out.
        if (dots && tuplet) continue;
        const HeldValue v{d, dots, tuplet};
        EXPECT_EQ(SingleHeldValue(v.Length()), v);
      }
  // 5/16 falls between a quarter and a dotted quarter and matches no single value, so the result
  // is empty.
  EXPECT_FALSE(SingleHeldValue(Fraction(5, 16)));
  struct Case {
    Fraction length;
    std::vector<Fraction> pieces;
    bool rounded;
  };
  // Exact splits begin with the longest value that leaves a remainder that can still be written.
  // For 33/32, a whole note would leave 1/32, shorter than the shortest value, a triplet sixteenth
  // of 1/24; so 3/4 comes first and leaves 9/32, which is 3/16 + 3/32. For 65/64 no exact sum
  // exists, so it is rounded to a whole note. Very short lengths become a sixteenth rather than
  // vanish. In 41/8, three whole notes leave 17/8, which is 3/2 + 1/2 + 1/8.
  const Case cases[] = {
      {Fraction(5, 16), {Fraction(1, 4), Fraction(1, 16)}, false},
      {Fraction(7, 8), {Fraction(3, 4), Fraction(1, 8)}, false},
      {Fraction(9, 4), {Fraction(3, 2), Fraction(3, 4)}, false},
      {Fraction(5, 12), {Fraction(3, 8), Fraction(1, 24)}, false},
      {Fraction(33, 32), {Fraction(3, 4), Fraction(3, 16), Fraction(3, 32)}, false},
      {Fraction(1, 32), {Fraction(1, 16)}, true},
      {Fraction(1, 1000), {Fraction(1, 16)}, true},
      {Fraction(65, 64), {Fraction(1)}, true},
      {Fraction(41, 8), {Fraction(1), Fraction(1), Fraction(1), Fraction(3, 2), Fraction(1, 2), Fraction(1, 8)}, false},
  };
  for (const Case& c : cases) {
    const HeldPieces p = SplitIntoHeldValues(c.length);
    std::vector<Fraction> lengths;
    for (const HeldValue& v : p.pieces) lengths.push_back(v.Length());
    // The pieces are compared in order as well as by length, since they become tied notes one
    // after the other.
    EXPECT_EQ(lengths, c.pieces) << c.length.num() << "/" << c.length.den();
    EXPECT_EQ(p.rounded, c.rounded) << c.length.num() << "/" << c.length.den();
  }
}

}  // namespace
}  // namespace pentara
