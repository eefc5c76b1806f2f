// SPDX-License-Identifier: GPL-3.0-or-later
// The notation rules of the model: lengths, bars, spelling, the accidental rule,
// and the score file's extras and properties line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/AccidentalRule.h"
#include "model/BarLayout.h"
#include "model/NoteValue.h"
#include "model/ScoreFile.h"
#include "model/ScoreLineExtensions.h"
#include "model/Spelling.h"

namespace pentara {
namespace {

// Keys by name, from the keyboard's layout: key 1 is F3, one key a semitone.
int KeyOf(const char* name) {
  static constexpr int kPitchClass[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  const int letter = name[0] - 'A';
  int i = 1, alter = 0;
  if (name[i] == '#') alter = 1, ++i;
  if (name[i] == 'b') alter = -1, ++i;
  const int octave = name[i] - '0';
  const int midi = (octave + 1) * 12 + kPitchClass[letter] + alter;
  return midi - 52;
}

ScoreFields Note(const char* name, int duration, EventExtras extras = {}) {
  ScoreFields f = NoteFields(KeyOf(name), duration);
  f.extras = std::move(extras);
  return f;
}
ScoreFields Rest(int duration, EventExtras extras = {}) {
  ScoreFields f = RestFields(duration);
  f.extras = std::move(extras);
  return f;
}
EventExtras Dotted() {
  EventExtras e;
  e.dots = 1;
  return e;
}
EventExtras Triplet() {
  EventExtras e;
  e.tuplet = 3;
  return e;
}
EventExtras SpelledAs(int alter) {
  EventExtras e;
  e.spelled = true;
  e.alter = static_cast<int8_t>(alter);
  return e;
}
ScoreProperties InMetre(int beats, int unit, int fifths = 0) {
  ScoreProperties p;
  p.metre = {beats, unit};
  p.keyFifths = fifths;
  return p;
}

constexpr int kEighth = 1, kQuarter = 2, kHalf = 3;  // duration indices

TEST(NoteValue, DottedAndTripletLengthsAreExact) {
  EXPECT_EQ(EventLength(kQuarter, Dotted()), Fraction(3, 8));
  EXPECT_EQ(EventLength(kEighth, Triplet()), Fraction(1, 12));
  EXPECT_EQ(LengthTicks(EventLength(kEighth, Triplet())), 80);
  EXPECT_EQ(LengthTicks(EventLength(kQuarter, Dotted())), 360);
  EXPECT_DOUBLE_EQ(LengthMs(EventLength(kQuarter, Dotted()), 320), 480.0);
  EXPECT_NEAR(LengthMs(EventLength(kEighth, Triplet()), 320), 106.667, 0.001);
  // Three triplet eighths fill one quarter exactly.
  const Fraction t = EventLength(kEighth, Triplet());
  EXPECT_EQ(t + t + t, PlainLength(kQuarter));
}

TEST(BarLayout, BarLinesFallAfterEveryFullBar) {
  struct Case {
    ScoreProperties properties;
    std::vector<ScoreFields> events;
    std::vector<int> barLinesAfter;  // 0-based event indexes
    bool lastComplete;
  };
  ScoreProperties pickup = InMetre(3, 4);
  pickup.pickup = Fraction(1, 4);
  const std::vector<Case> cases = {
      // Ode to Joy's fourth bar in 4/4: dotted quarter, eighth, half.
      {InMetre(4, 4), {Note("E4", kQuarter, Dotted()), Note("D4", kEighth), Note("D4", kHalf)}, {2}, true},
      {InMetre(3, 4),
       {Note("C4", kQuarter), Note("D4", kQuarter), Note("E4", kQuarter), Note("F4", kHalf)},
       {2},
       false},
      // 6/8: two dotted quarters a bar.
      {InMetre(6, 8), {Note("C4", kQuarter, Dotted()), Rest(kQuarter, Dotted()), Note("C4", kEighth)}, {1}, false},
      // Triplet eighths in 2/4.
      {InMetre(2, 4),
       {Note("C4", kEighth, Triplet()), Note("D4", kEighth, Triplet()), Note("E4", kEighth, Triplet()),
        Note("F4", kQuarter)},
       {3},
       true},
      // A pickup quarter in 3/4; the closing bar short by the pickup is complete.
      {pickup, {Note("G4", kQuarter), Note("C5", kHalf, Dotted()), Note("C5", kHalf)}, {0, 1}, true},
      {ScoreProperties{}, {Note("C4", kHalf), Note("C4", kHalf)}, {}, false},
  };
  for (size_t c = 0; c < cases.size(); ++c) {
    const BarLayout layout = LayOutBars(EventSequence(cases[c].events), cases[c].properties);
    std::vector<int> after;
    for (size_t i = 0; i < layout.events.size(); ++i) {
      if (layout.events[i].barLineAfter) after.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(after, cases[c].barLinesAfter) << "case " << c;
    EXPECT_EQ(layout.lastBarComplete, cases[c].lastComplete) << "case " << c;
  }
}

TEST(BarLayout, PickupIsBarZeroAndCountingStartsAfterIt) {
  ScoreProperties p = InMetre(4, 4);
  p.pickup = Fraction(1, 4);
  const std::vector<ScoreFields> events = {Note("C4", kQuarter), Note("C4", 4), Note("C4", kQuarter)};
  const BarLayout layout = LayOutBars(EventSequence(events), p);
  EXPECT_EQ(layout.events[0].bar, 0);
  EXPECT_EQ(layout.events[1].bar, 1);
  EXPECT_EQ(layout.events[2].bar, 2);
  EXPECT_EQ(layout.barCount, 3);
}

TEST(Spelling, KeysSpellBlackKeysWithTheirOwnAccidental) {
  struct Case {
    const char* key;
    int fifths;
    char step;
    int alter;
    int octave;
  };
  const Case cases[] = {
      {"A#3", 0, 'A', 1, 3},    // C major: sharps, as before
      {"A#4", -1, 'B', -1, 4},  // F major: B flat
      {"D#4", -3, 'E', -1, 4},  // E flat major
      {"F#4", 2, 'F', 1, 4},    // D major
      {"C4", -3, 'C', 0, 4},    // white keys stay natural
  };
  for (const Case& c : cases) {
    const Pitch p = SpellKey(KeyOf(c.key), AlterForKey(KeyOf(c.key), c.fifths));
    EXPECT_EQ(p.StepLetter(), c.step) << c.key;
    EXPECT_EQ(p.alter, c.alter) << c.key;
    EXPECT_EQ(p.octave, c.octave) << c.key;
  }
  // Enharmonic respelling keeps the octave of the sound: B#3 is middle C's key.
  EXPECT_EQ(SpellKey(KeyOf("C4"), 1), (Pitch{6, 1, 3}));
  EXPECT_EQ(SpellKey(KeyOf("B3"), -1), (Pitch{0, -1, 4}));
  EXPECT_EQ(NextSpelling(KeyOf("C#4"), 1, 1), -1);
  EXPECT_EQ(NextSpelling(KeyOf("D4"), 0, 1), 0);               // D has no other spelling within one accidental
  EXPECT_EQ(KeySignatureSteps(-2), (std::vector<int>{6, 2}));  // B flat, E flat
  EXPECT_EQ(KeySignatureAlter(3, 1), 1);                       // F sharp in G major
}

TEST(AccidentalRule, AccidentalsHoldToTheEndOfTheBar) {
  using A = ShownAccidental;
  struct Case {
    const char* what;
    ScoreProperties properties;
    std::vector<ScoreFields> events;
    std::vector<A> shown;
  };
  EventExtras tie;
  tie.tieToNext = true;
  const std::vector<Case> cases = {
      {"repeated F# in a bar of C major",
       InMetre(4, 4),
       {Note("F#4", kQuarter), Note("F#4", kQuarter), Note("F4", kQuarter), Note("F#4", kQuarter)},
       {A::kSharp, A::kNone, A::kNatural, A::kSharp}},
      {"a new bar shows the sharp again",
       InMetre(2, 4),
       {Note("F#4", kHalf), Note("F#4", kHalf)},
       {A::kSharp, A::kSharp}},
      {"no metre: every note against the key",
       ScoreProperties{},
       {Note("F#4", kQuarter), Note("F#4", kQuarter)},
       {A::kSharp, A::kSharp}},
      {"F major: B flat from the key, B natural shown",
       InMetre(4, 4, -1),
       {Note("A#4", kQuarter, SpelledAs(-1)), Note("B4", kQuarter), Note("B4", kQuarter),
        Note("A#4", kQuarter, SpelledAs(-1))},
       {A::kNone, A::kNatural, A::kNone, A::kFlat}},
      {"an accidental holds only in its own octave",
       InMetre(4, 4),
       {Note("F#4", kQuarter), Note("F#5", kQuarter)},
       {A::kSharp, A::kSharp}},
      {"a note tied over the bar line repeats no accidental",
       InMetre(2, 4),
       {Note("F#4", kHalf, tie), Note("F#4", kQuarter), Note("F#4", kQuarter)},
       {A::kSharp, A::kNone, A::kNone}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownAccidentals(EventSequence(c.events), c.properties), c.shown) << c.what;
  }
}

TEST(ScoreFileExtensions, ExtrasAndPropertiesRoundTrip) {
  EventExtras all;
  all.dots = 1;
  all.tieToNext = true;
  all.spelled = true;
  all.alter = -1;
  all.repeatStart = true;
  all.ending = 2;
  all.slurStart = true;
  all.articulations = kStaccato | kFermata;
  all.dynamic = Dynamic::kMF;
  all.hairpin = Hairpin::kCrescendo;
  all.chord = "F#m7/C#";
  all.lyric = "a*b;c=d\r\n%è";
  all.syllabic = Syllabic::kBegin;
  all.lyricExtend = true;
  EventExtras triplet;
  triplet.tuplet = 3;

  ScoreEventStore store;
  ASSERT_TRUE(store.AppendFields(Note("A#4", kQuarter, all)));
  ASSERT_TRUE(store.AppendFields(Rest(kEighth, triplet)));
  ASSERT_TRUE(store.AppendFields(Note("C4", kHalf)));
  store.Properties = InMetre(6, 8, -3);
  store.Properties.pickup = Fraction(1, 8);
  store.Properties.title = "Frère Jacques * ; =";
  store.Properties.composer = "Trad.";
  store.Properties.tempo = 92.5;
  store.Properties.program = 73;

  const QByteArray text = WriteScoreText(store);
  const std::string s(text.constData(), static_cast<size_t>(text.size()));
  // Every line but the properties line keeps its six numbers first, and the
  // properties line has no "*", where a reader of six numbers stops.
  EXPECT_EQ(s.find("0*1*0*6*0*1*tuplet=3\r\n"), s.find("\r\n") + 2);
  const size_t last = s.rfind("#pentara ");
  ASSERT_NE(last, std::string::npos);
  EXPECT_EQ(s.find('*', last), std::string::npos);
  EXPECT_EQ(s.find('\n'), s.find("\r\n") + 1);

  const ScoreReadResult read = ReadScoreText(s);
  EXPECT_FALSE(read.EndedEarly());
  ASSERT_EQ(read.events.size(), 3u);
  EXPECT_EQ(read.events[0].extras, all);
  EXPECT_EQ(read.events[1].extras, triplet);
  EXPECT_TRUE(read.events[2].extras.IsDefault());
  EXPECT_EQ(read.properties, store.Properties);

  // Saving what was read is byte-identical.
  ScoreEventStore again;
  for (const ScoreFields& f : read.events) ASSERT_TRUE(again.AppendFields(f));
  again.Properties = read.properties;
  EXPECT_EQ(WriteScoreText(again), text);
}

TEST(ScoreFileExtensions, OldFilesAndOddExtrasRead) {
  // Six numbers only: no extras, no properties, written back as they were.
  const std::string old = "2*1*1*24*15*1\r\n0*2*0*7*0*2\r\n";
  ScoreReadResult r = ReadScoreText(old);
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_TRUE(r.events[0].extras.IsDefault());
  EXPECT_TRUE(r.properties.IsDefault());
  // Unknown names and values out of range after the sixth "*" are skipped.
  r = ReadScoreText("13*2*0*3*0*2*future=7;dot=9;tie=1;junk\r\n");
  ASSERT_EQ(r.events.size(), 1u);
  EXPECT_EQ(r.events[0].extras.dots, 0);
  EXPECT_TRUE(r.events[0].extras.tieToNext);
  // A pickup without a metre, or not shorter than a bar, is none.
  EXPECT_TRUE(ParsePropertiesLine("#pentara pickup=1/4").pickup.IsZero());
  EXPECT_TRUE(ParsePropertiesLine("#pentara metre=3/4;pickup=3/4").pickup.IsZero());
  EXPECT_EQ(ParsePropertiesLine("#pentara tempo=500").tempo, kDefaultQuarterBpm);
  EXPECT_EQ(PercentDecode(PercentEncode("Ünïcode ♭ 100%")), "Ünïcode ♭ 100%");
  // The properties line closes the events: a line after it stops the reading
  // there, blank lines after it lose nothing.
  r = ReadScoreText("13*2*0*3*15*2\r\n#pentara key=2\r\n13*2*0*3*15*2\r\n");
  EXPECT_EQ(r.events.size(), 1u);
  EXPECT_EQ(r.properties.keyFifths, 2);
  EXPECT_EQ(r.propertiesLine, 2);
  EXPECT_EQ(r.stopLine, 3);
  EXPECT_TRUE(r.EndedEarly());
  EXPECT_FALSE(ReadScoreText("13*2*0*3*15*2\r\n#pentara key=2\r\n\r\n").EndedEarly());
  EXPECT_EQ(PercentDecode("bad%zz%4"), "bad%zz%4");
}

}  // namespace
}  // namespace pentara
