// SPDX-License-Identifier: GPL-3.0-or-later
// What entering one value puts in the score: tied notes across bar lines in
// several metres, the toggles, and the key's spelling of black keys.
#include <gtest/gtest.h>

#include "edit/EntryFields.h"
#include "model/ScoreFile.h"

namespace pentara {
namespace {

// Key numbers rise by one per semitone, so A sharp 4 is 8 + 10 = 18. Key 0 stands for a rest.
constexpr int kC4 = 8;
constexpr int kASharp4 = 18;  // written B flat in flat keys

// A zero pickup means that the first bar is a full one.
ScoreProperties InMetre(int beats, int unit, Fraction pickup = Fraction(0)) {
  ScoreProperties p;
  p.metre = {beats, unit};
  p.pickup = pickup;
  return p;
}

// Duration 2 is a quarter; each step up doubles it, so 1 is an eighth, 3 a half and 4 a whole.
EventList Quarters(int count) {
  EventList events;
  for (int i = 0; i < count; ++i) events.push_back(NoteFields(kC4, 2));
  return events;
}

// Three eighths, which is half of a 6/8 bar.
ScoreFields DottedQuarter() {
  ScoreFields f = NoteFields(kC4, 2);
  f.extras.dots = 1;
  return f;
}

// Only the rhythm of an event. The key is left out, and the defaulted comparison lets whole
// vectors be compared at once.
struct Written {
  int duration;
  int dots;
  bool tie;
  bool operator==(const Written&) const = default;
};

std::vector<Written> WrittenOf(const EventList& events) {
  std::vector<Written> out;
  for (const ScoreFields& f : events) out.push_back({f[1], f.extras.dots, f.extras.tieToNext});
  return out;
}

TEST(EnteredEvents, ANoteAcrossABarLineBecomesTiedNotes) {
  struct Case {
    const char* name;
    ScoreProperties properties;
    // The events already in the score; their total length decides how much of the current bar is
    // left.
    EventList before;
    int duration;
    // Filled by position: dot, tie, triplet. {true} is a dotted value and {false, true} a tied
    // one.
    RhythmToggles toggles;
    std::vector<Written> expected;
  };
  // The first piece fills what is left of the bar and the rest follows, tied. In 4/4 after one
  // quarter, three quarters are free, so a whole becomes a dotted half tied to a quarter. In 6/8 a
  // whole is eight eighths, 6 + 2: again a dotted half and a quarter.
  const Case cases[] = {
      {"4/4: a half after three quarters", InMetre(4, 4), Quarters(3), 3, {}, {{2, 0, true}, {2, 0, false}}},
      {"4/4: a whole after one quarter", InMetre(4, 4), Quarters(1), 4, {}, {{3, 1, true}, {2, 0, false}}},
      {"4/4: a half that fits", InMetre(4, 4), Quarters(2), 3, {}, {{3, 0, false}}},
      {"4/4: on the bar line, a whole fits", InMetre(4, 4), Quarters(4), 4, {}, {{4, 0, false}}},
      {"3/4: a whole on an empty score", InMetre(3, 4), {}, 4, {}, {{3, 1, true}, {2, 0, false}}},
      {"3/4: a dotted half after a quarter", InMetre(3, 4), Quarters(1), 3, {true}, {{3, 0, true}, {2, 0, false}}},
      {"6/8: a half after a dotted quarter", InMetre(6, 8), {DottedQuarter()}, 3, {}, {{2, 1, true}, {1, 0, false}}},
      {"6/8: a whole from the start", InMetre(6, 8), {}, 4, {}, {{3, 1, true}, {2, 0, false}}},
      {"no metre: never split", ScoreProperties{}, Quarters(3), 4, {}, {{4, 0, false}}},
      {"the tie toggle ties the last piece",
       InMetre(3, 4),
       Quarters(2),
       3,
       {false, true},
       {{2, 0, true}, {2, 0, true}}},
      {"a pickup bar is filled first", InMetre(3, 4, Fraction(1, 4)), {}, 3, {}, {{2, 0, true}, {2, 0, false}}},
      {"a triplet is never split", InMetre(2, 4), Quarters(1), 2, {false, false, true}, {{2, 0, false}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrittenOf(EnteredEvents(kC4, c.duration, c.toggles, c.before, c.properties)), c.expected) << c.name;
  }
}

// Uses scores without a metre for the triplet and the spelling, so bar lines play no part there;
// only the rest at the end is entered in 4/4.
TEST(EnteredEvents, TogglesAndSpellingGoIntoTheExtras) {
  const ScoreProperties none;
  ScoreProperties fMajor;
  // Negative counts flats and positive counts sharps, so -1 is F major and 2 is D major.
  fMajor.keyFifths = -1;
  ScoreProperties dMajor;
  dMajor.keyFifths = 2;

  const EventList triplet = EnteredEvents(kC4, 1, {false, false, true}, {}, none);
  // The size is asserted before the first element is read, as an empty list would make that access
  // undefined.
  ASSERT_EQ(triplet.size(), 1u);
  EXPECT_EQ(triplet[0].extras.tuplet, 3);

  const EventList flat = EnteredEvents(kASharp4, 2, {}, {}, fMajor);
  ASSERT_EQ(flat.size(), 1u);
  EXPECT_TRUE(flat[0].extras.spelled);
  // The key number stays 18; the stored alteration of -1 is what makes it B flat instead of A
  // sharp.
  EXPECT_EQ(flat[0].extras.alter, -1);
  // In sharp keys and in C a black key is the default sharp: nothing is stored.
  EXPECT_TRUE(EnteredEvents(kASharp4, 2, {}, {}, dMajor)[0].extras.IsDefault());
  EXPECT_TRUE(EnteredEvents(kASharp4, 2, {}, {}, none)[0].extras.IsDefault());

  // A rest takes the dot and the triplet, never a tie, and is not split.
  const EventList rest = EnteredEvents(0, 4, {true, true, false}, Quarters(3), InMetre(4, 4));
  // A dotted whole lasts six quarters and only one is left in the bar, yet it stays one event.
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_TRUE(IsRestFields(rest[0]));
  EXPECT_EQ(rest[0].extras.dots, 1);
  EXPECT_FALSE(rest[0].extras.tieToNext);
}

}  // namespace
}  // namespace pentara
