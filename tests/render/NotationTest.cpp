// SPDX-License-Identifier: GPL-3.0-or-later
// The notation on the page, against pictures built here from the staff rule
// (the middle row of a head `steps` letters above E4 is band top + 27 - 3 x
// steps): every key with its ledger lines and stem, dots, ties within a staff
// and across its end, bar lines by the metre, key and time signatures, and the
// accidental each spelled note shows in each key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RenderTestRig.h"
#include "model/ScoreFile.h"
#include "render/FormMarks.h"
#include "render/MarkFont.h"
#include "render/RestsAndDeletion.h"
#include "render/ScoreDrawing.h"
#include "render/ScoreRedraw.h"
#include "render/SelectionMark.h"

namespace pentara::testing {
namespace {

constexpr int kBand = 35;  // band top of the first staff

GlyphCache DataGlyphs() { return GlyphCache(&testing::LoadDataPicture); }

ScoreFields Note(int key, int duration, EventExtras extras = {}) {
  ScoreFields f = NoteFields(key, duration);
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

EventExtras Tied() {
  EventExtras e;
  e.tieToNext = true;
  return e;
}

EventExtras Spelled(int alter) {
  EventExtras e;
  e.spelled = true;
  e.alter = static_cast<int8_t>(alter);
  return e;
}

ScoreProperties Metred(int beats, int unit, int fifths = 0) {
  ScoreProperties p;
  p.metre = {beats, unit};
  p.keyFifths = fifths;
  return p;
}

void Open(PageRig& rig, const ScoreProperties& properties, const std::vector<ScoreFields>& events) {
  rig.store.Properties = properties;
  GlyphCache cache = DataGlyphs();
  ASSERT_EQ(DrawScoreEvents(rig.page, rig.store, rig.entry, rig.glyphs, events, cache),
            static_cast<int>(events.size()));
}

// A stem-up glyph has its head's middle row at row 21, a stem-down one at row 3;
// from B4 (4 letters above E4) up the stem goes down.
bool StemDown(int steps) { return steps >= 4; }
int GlyphTop(int band, int steps) { return band + StaffRowOf(steps) - (StemDown(steps) ? 3 : 21); }
QImage NoteGlyphFile(int steps, int duration) {
  const std::string name =
      std::string(StemDown(steps) ? "Nota-c-0" : "Nota-d-0") + std::to_string(duration + 1) + ".bmp";
  return DataPicture(name.c_str());
}

// The black pixels of `sign` over the page at (x, y).
QImage WithInk(QImage page, const QImage& sign, int x, int y) {
  for (int i = 0; i < sign.width(); ++i)
    for (int j = 0; j < sign.height(); ++j)
      if ((sign.pixel(i, j) & 0xFFFFFFu) != kWhite) page.setPixel(x + i, y + j, sign.pixel(i, j));
  return page;
}

QImage WithRect(QImage page, int x, int y, int w, int h) {
  for (int i = 0; i < w; ++i)
    for (int j = 0; j < h; ++j) page.setPixel(x + i, y + j, 0xFF000000u);
  return page;
}

bool AnyBlack(const QImage& page, int x0, int x1, int y0, int y1) {
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y)
      if (Px(page, x, y) == kBlack) return true;
  return false;
}

// ------------------------------------------------------------ every key

TEST(NotationKeys, EveryKeyHasItsStemLedgerLinesAndSharpByTheStaffRule) {
  for (int key = 1; key <= kKeyCount; ++key) {
    SCOPED_TRACE("key " + std::to_string(key));
    PageRig rig;
    Open(rig, ScoreProperties{}, {Note(key, 2)});
    const int steps = StepsOfKey(key);
    const bool black = StepsOfKey(key) == StepsOfKey(key - 1) && key > 1;
    const int noteX = black ? 50 : 40;
    const QImage clean = rig.CleanPage();
    QImage expected = clean;
    if (black) expected = WithGlyph(expected, clean, rig.pics.sharp, 40, kBand + StaffRowOf(steps) - 6);
    expected = WithGlyph(expected, clean, NoteGlyphFile(steps, 2), noteX, GlyphTop(kBand, steps));
    expected = WithLedgerLines(expected, noteX, kBand, steps);
    EXPECT_EQ(rig.L(3), expected);
    EXPECT_EQ(rig.L(1), expected);
    EXPECT_EQ(rig.store[1].EventNoteOffset, GlyphTop(kBand, steps) - kBand);
    // The writer's fields are those of the same rule.
    EXPECT_EQ(NoteFields(key, 2)[3], GlyphTop(kBand, steps) - kBand);
    EXPECT_EQ(NoteFields(key, 2)[5], StemDown(steps) ? 7 : 2);
  }
}

TEST(NotationKeys, OldStemUpFieldsFromB4ToE5AreDrawnByTheNewRule) {
  // B4 as today's files hold it: offset -6, sharp offset 15, stem-up glyph 2.
  PageRig old;
  Open(old, ScoreProperties{}, {ScoreFields(19, 2, 0, -6, 15, 2)});
  PageRig now;
  Open(now, ScoreProperties{}, {Note(19, 2)});
  EXPECT_EQ(old.L(3), now.L(3));
  EXPECT_EQ(old.L(3), WithGlyph(old.CleanPage(), old.CleanPage(), NoteGlyphFile(4, 2), 40, GlyphTop(kBand, 4)));
}

TEST(NotationKeys, LedgerLinesAreThePartOfTheNoteThatDeletionAndSelectionTake) {
  PageRig rig;
  ASSERT_TRUE(rig.EnterNote(1));  // F3: three ledger lines
  const std::vector<QRect> areas = EventGlyphAreas(rig.page, 1);
  for (int line : {-2, -4, -6}) {
    const int row = kBand + StaffRowOf(line);
    bool covered = false;
    for (const QRect& r : areas) covered |= r.contains(39, row) && r.contains(50, row);
    EXPECT_TRUE(covered) << "ledger row " << row;
  }
  DrawSelectionMark(rig.page, areas);
  EXPECT_EQ(Px(rig.L(3), 39, kBand + StaffRowOf(-6)), kSelectionColor);
  EXPECT_EQ(EventAtPoint(rig.page, 1, 39, kBand + StaffRowOf(-4)), 1);
  EraseSelectionMark(rig.page, areas);
  DeleteLastEvent(rig.store, rig.page, rig.glyphs);
  EXPECT_EQ(rig.L(3), rig.CleanPage());
}

// ------------------------------------------------------------ dots

TEST(NotationDots, EveryValueDottedHasItsDotInTheStaffSpaceOfItsHead) {
  for (int d = 0; d < kDurationCount; ++d) {
    SCOPED_TRACE("duration " + std::to_string(d));
    // F4 sits in a space, E4 on a line (its dot goes to the space above); a rest.
    PageRig rig;
    Open(rig, ScoreProperties{}, {Note(13, d, Dotted()), Note(12, d, Dotted()), Rest(d, Dotted())});
    const QImage clean = rig.CleanPage();
    QImage expected = clean;
    expected = WithGlyph(expected, clean, NoteGlyphFile(1, d), 40, GlyphTop(kBand, 1));
    expected = WithRect(expected, 40 + 11, kBand + StaffRowOf(1) - 1, 2, 2);
    expected = WithGlyph(expected, clean, NoteGlyphFile(0, d), 58, GlyphTop(kBand, 0));
    expected = WithRect(expected, 58 + 11, kBand + StaffRowOf(1) - 1, 2, 2);
    const QImage rest = DataPicture(RestGlyphFiles[static_cast<size_t>(d)]);
    expected = WithGlyph(expected, clean, rest, 76, kBand + RestOffset[static_cast<size_t>(d)]);
    expected = WithRect(expected, 76 + 12, kBand + StaffRowOf(5) - 1, 2, 2);
    EXPECT_EQ(rig.L(3), expected);
  }
}

// ------------------------------------------------------------ ties

TEST(NotationTies, BelowStemUpHeadsAboveStemDownOnesAndNothingElseChanges) {
  struct Case {
    int key;
    bool below;
  };
  for (const Case c : {Case{15, true}, Case{20, false}}) {  // G4 stem up, C5 stem down
    SCOPED_TRACE("key " + std::to_string(c.key));
    PageRig tied;
    Open(tied, ScoreProperties{}, {Note(c.key, 2, Tied()), Note(c.key, 2)});
    PageRig plain;
    Open(plain, ScoreProperties{}, {Note(c.key, 2), Note(c.key, 2)});
    const int head = kBand + StaffRowOf(StepsOfKey(c.key));
    // Between the heads (x 45 .. 62): ink in the rows just beyond the head, none on the other side.
    // (G4's tie bows down onto the E4 line: its last row is left out of the look.)
    const int near0 = c.below ? head + 3 : head - 7, near1 = c.below ? head + 6 : head - 4;
    EXPECT_TRUE(AnyBlack(tied.L(3), 50, 56, near0, near1 - 1));
    EXPECT_FALSE(AnyBlack(plain.L(3), 50, 56, near0, near1 - 1));
    for (int x = 0; x < tied.L(3).width(); ++x)
      for (int y = 0; y < 120; ++y) {
        const bool inTie = x >= 45 && x <= 62 && y >= near0 && y <= near1;
        if (!inTie) {
          ASSERT_EQ(Px(tied.L(3), x, y), Px(plain.L(3), x, y)) << x << "," << y;
        }
      }
  }
}

TEST(NotationTies, ATieAcrossTheStaffEndRunsToItsEndAndFromTheNextStart) {
  std::vector<ScoreFields> events(36, Note(15, 2));
  events.push_back(Note(15, 2, Tied()));  // x 688 on the first staff
  events.push_back(Note(15, 2));          // x 40 on the second
  PageRig rig;
  Open(rig, ScoreProperties{}, events);
  ASSERT_EQ(rig.store[37].EventX, 688);
  ASSERT_EQ(rig.store[38].EventLineTop, 107);
  const int row = StaffRowOf(2);
  EXPECT_TRUE(AnyBlack(rig.L(3), 712, 720, kBand + row + 3, kBand + row + 6));
  EXPECT_TRUE(AnyBlack(rig.L(3), 34, 42, 107 + row + 3, 107 + row + 6));
  // Entered one by one, the page is the same.
  PageRig entered;
  for (int i = 0; i < 38; ++i) {
    ASSERT_TRUE(entered.EnterNote(15));
    if (i == 36) entered.store[37].Extras.tieToNext = true;
  }
  EXPECT_EQ(entered.L(3), rig.L(3));
}

// ------------------------------------------------------------ bar lines

struct BarCase {
  const char* name;
  int beats, unit, duration, perBar;
};

class NotationBars : public ::testing::TestWithParam<BarCase> {};

TEST_P(NotationBars, AThinLineAfterEveryFullBarTheFinalOneAfterTheLast) {
  const BarCase c = GetParam();
  const int bars = 3;
  std::vector<ScoreFields> events(static_cast<size_t>(c.perBar * bars), Note(15, c.duration));
  PageRig rig;
  Open(rig, Metred(c.beats, c.unit), events);
  // The first glyph after the time signature: 40 + 12; each bar line takes the
  // place of the next glyph, which moves on by 8.
  int x = 52;
  QImage expected = rig.CleanPage();
  const QImage glyph = NoteGlyphFile(2, c.duration);
  for (int n = 1; n <= c.perBar * bars; ++n) {
    ASSERT_EQ(rig.store[n].EventX, x) << "event " << n;
    expected = WithGlyph(expected, rig.L(0), glyph, x, GlyphTop(kBand, 2));
    if (n % c.perBar == 0) {
      expected = WithRect(expected, x + 18, kBand + 3, 1, 25);
      if (n == c.perBar * bars) expected = WithRect(expected, x + 21, kBand + 3, 3, 25);
      x += 8;
    }
    x += 18;
  }
  EXPECT_EQ(rig.L(3), expected);

  // Entered one by one the page is the same: each final bar line becomes a thin one.
  PageRig entered;
  entered.store.Properties = Metred(c.beats, c.unit);
  for (int n = 0; n < c.perBar * bars; ++n) ASSERT_TRUE(entered.EnterNote(15, c.duration));
  EXPECT_EQ(entered.L(3), rig.L(3));
  // Deleting the last note leaves the bar before it incomplete, then complete again.
  DeleteLastEvent(entered.store, entered.page, entered.glyphs);
  EXPECT_FALSE(AnyBlack(entered.L(3), x - 8, x, kBand + 4, kBand + 8));
  for (int n = 1; n < c.perBar; ++n) DeleteLastEvent(entered.store, entered.page, entered.glyphs);
  PageRig twoBars;
  Open(twoBars, Metred(c.beats, c.unit), std::vector<ScoreFields>(events.begin(), events.end() - c.perBar));
  EXPECT_EQ(entered.L(3), twoBars.L(3));
}

INSTANTIATE_TEST_SUITE_P(Metres, NotationBars,
                         ::testing::Values(BarCase{"threeFour", 3, 4, 2, 3}, BarCase{"fourFour", 4, 4, 2, 4},
                                           BarCase{"sixEight", 6, 8, 1, 6}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(NotationBars, WithoutAMetreNoBarLineAndNoTimeSignature) {
  PageRig rig;
  Open(rig, ScoreProperties{}, std::vector<ScoreFields>(8, Note(15, 2)));
  QImage expected = rig.CleanPage();
  for (int n = 0; n < 8; ++n)
    expected = WithGlyph(expected, rig.L(0), NoteGlyphFile(2, 2), 40 + 18 * n, GlyphTop(kBand, 2));
  EXPECT_EQ(rig.L(3), expected);
  // The clean page is the staff picture with a clef at the start of every staff.
  const QImage staff = rig.pics.staffFile;
  for (int k = 0; k < 12; ++k)
    for (int x = 0; x < 22; ++x)
      for (int y = 25; y <= 75; ++y) ASSERT_EQ(Px(expected, x, y + 72 * k), Px(staff, x, y)) << k;
}

TEST(NotationBars, ABarLineThatWouldEndAStaffClosesItAtTheStaffEnd) {
  // 4/4 in D major, quarters from x 40 + 16 + 12 = 68: the 32nd note stands at
  // 68 + 31 x 18 + 7 x 8 = 682 and completes a bar; the next glyph would stand at
  // 682 + 18 + 8 = 708, past the wrap.
  PageRig rig;
  Open(rig, Metred(4, 4, 2), std::vector<ScoreFields>(36, Note(15, 2)));
  ASSERT_EQ(rig.store[32].EventX, 682);
  ASSERT_EQ(rig.store[32].EventLineTop, kBand);
  ASSERT_EQ(rig.store[33].EventLineTop, 107);
  EXPECT_FALSE(AnyBlack(rig.L(3), 695, 719, kBand + 4, kBand + 8));
  for (int y = kBand + 3; y <= kBand + 27; ++y) EXPECT_EQ(Px(rig.L(3), 720, y), kBlack) << y;
  EXPECT_EQ(rig.store[33].EventX, 40 + 16);  // no time signature on the second staff
}

// ------------------------------------------------------------ key and time signatures, accidentals

TEST(NotationSignatures, KeySignatureOnEveryStaffTimeSignatureOnTheFirstOfPage1) {
  PageRig rig;
  Open(rig, Metred(3, 4, 2), std::vector<ScoreFields>(60, Note(15, 2)));  // D major: F#, C#
  QImage staff2 = rig.L(3).copy(0, 107, 729, 72);
  for (int band : {kBand, 107, 827}) {
    // F#5 (8 letters up) and C#5 (5 up), sharps centred on their line or space.
    QImage want = rig.L(3).copy(0, band - 10, 729, 82);
    QImage built = WithInk(want, rig.pics.sharp, 22, 10 + StaffRowOf(8) - 6);
    built = WithInk(built, rig.pics.sharp, 30, 10 + StaffRowOf(5) - 6);
    EXPECT_EQ(want, built) << "band " << band;
    EXPECT_TRUE(AnyBlack(rig.L(3), 23, 38, band + StaffRowOf(8) - 4, band + StaffRowOf(5) + 4));
  }
  // "3" over "4" after the key signature on the first staff only.
  EXPECT_TRUE(AnyBlack(rig.L(3), 40, 47, kBand + 3, kBand + 14));
  EXPECT_TRUE(AnyBlack(rig.L(3), 40, 47, kBand + 16, kBand + 27));
  EXPECT_FALSE(AnyBlack(staff2, 40, 47, 4, 8));
  EXPECT_EQ(rig.store[1].EventX, 40 + 16 + 12);
  const int secondStaff = [&] {
    for (int n = 1; n <= rig.store.EventCount(); ++n)
      if (rig.store[n].EventLineTop == 107) return n;
    return 0;
  }();
  ASSERT_GT(secondStaff, 0);
  EXPECT_EQ(rig.store[secondStaff].EventX, 40 + 16);
}

TEST(NotationSignatures, ATitledScoreLeavesTheFirstStaffOfPage1ForTheTitle) {
  ScoreProperties p = Metred(4, 4);
  p.title = "Inno";
  PageRig rig;
  Open(rig, p, {Note(15, 2)});
  EXPECT_EQ(rig.store[1].EventLineTop, 107);
  EXPECT_FALSE(AnyBlack(rig.L(3), 0, 728, 0, 100));
  EXPECT_TRUE(AnyBlack(rig.L(3), 24, 31, 107 + 3, 107 + 14));  // the time signature moved down with it
}

struct AccidentalCase {
  const char* name;
  int fifths, key;
  EventExtras spelling;
  const char* shown;  // "sharp", "flat", "natural" or "" for none
  int steps;          // letters above E4 of the written note
};

class NotationAccidentals : public ::testing::TestWithParam<AccidentalCase> {};

TEST_P(NotationAccidentals, EachKeyAndSpellingShowsItsSignOrNone) {
  const AccidentalCase c = GetParam();
  PageRig rig;
  Open(rig, Metred(4, 4, c.fifths), {Note(c.key, 2, c.spelling)});
  const int start = 40 + 8 * std::abs(c.fifths) + 12;
  const QImage clean = rig.CleanPage();
  const std::string shown = c.shown;
  QImage expected = clean;
  int noteX = start;
  if (!shown.empty()) {
    const QImage& sign = shown == "sharp" ? rig.pics.sharp : shown == "flat" ? rig.pics.flat : rig.pics.natural;
    // The flat's bowl, the sharp's and the natural's middle on the head's row.
    const int anchor = shown == "flat" ? 10 : 6;
    expected = WithGlyph(expected, clean, sign, start, kBand + StaffRowOf(c.steps) - anchor);
    noteX += 10;
  }
  expected = WithGlyph(expected, clean, NoteGlyphFile(c.steps, 2), noteX, GlyphTop(kBand, c.steps));
  expected = WithLedgerLines(expected, noteX, kBand, c.steps);
  EXPECT_EQ(rig.L(3), expected);
}

INSTANTIATE_TEST_SUITE_P(KeysAndSpellings, NotationAccidentals,
                         ::testing::Values(AccidentalCase{"cSharpF", 0, 14, {}, "sharp", 1},
                                           AccidentalCase{"cFlatB", 0, 18, Spelled(-1), "flat", 4},
                                           AccidentalCase{"cNaturalB", 0, 19, {}, "", 4},
                                           AccidentalCase{"fMajorBFlat", -1, 18, Spelled(-1), "", 4},
                                           AccidentalCase{"fMajorBNatural", -1, 19, {}, "natural", 4},
                                           AccidentalCase{"gMajorFSharp", 1, 14, {}, "", 1},
                                           AccidentalCase{"gMajorFNatural", 1, 13, {}, "natural", 1},
                                           AccidentalCase{"eFlatMajorAFlat", -3, 16, Spelled(-1), "", 3},
                                           AccidentalCase{"eFlatMajorANatural", -3, 17, {}, "natural", 3},
                                           AccidentalCase{"eFlatMajorEFlatLow", -3, 11, Spelled(-1), "", 0},
                                           AccidentalCase{"dMajorCSharpHigh", 2, 21, {}, "", 5},
                                           AccidentalCase{"cFlatD6", 0, 33, Spelled(-1), "flat", 13}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(NotationAccidentals, AnAccidentalHoldsToTheEndOfItsBar) {
  PageRig rig;
  // 2/4: F#4 F#4 | F#4 F4
  Open(rig, Metred(2, 4), {Note(14, 2), Note(14, 2), Note(14, 2), Note(13, 2)});
  EXPECT_FALSE(EventGlyphAreas(rig.page, 1).size() < 2);  // the sharp
  EXPECT_EQ(EventGlyphAreas(rig.page, 2).size(), 1u);     // held
  EXPECT_EQ(EventGlyphAreas(rig.page, 3).size(), 2u);     // a new bar: the sharp again
  EXPECT_EQ(EventGlyphAreas(rig.page, 4).size(), 2u);     // the natural
}

// ------------------------------------------------------------ triplets

TEST(NotationTriplets, AThreeAndABracketAboveTheGroupWhenItIsComplete) {
  EventExtras triplet;
  triplet.tuplet = 3;
  PageRig two;
  Open(two, ScoreProperties{}, {Note(15, 1, triplet), Note(15, 1, triplet)});
  PageRig three;
  Open(three, ScoreProperties{}, {Note(15, 1, triplet), Note(15, 1, triplet), Note(15, 1, triplet)});
  PageRig plain;
  Open(plain, ScoreProperties{}, {Note(15, 1), Note(15, 1), Note(15, 1)});
  const int glyphTop = GlyphTop(kBand, 2);
  EXPECT_FALSE(AnyBlack(two.L(3), 40, 90, 0, glyphTop - 1));
  EXPECT_TRUE(AnyBlack(three.L(3), 40, 90, 0, glyphTop - 1));
  // Below the bracket everything is as without the triplet.
  EXPECT_EQ(three.L(3).copy(0, glyphTop, 729, 600), plain.L(3).copy(0, glyphTop, 729, 600));
}

}  // namespace
}  // namespace pentara::testing

// ------------------------------------------------------------ repeats and endings

namespace pentara::testing {
namespace {

EventExtras Form(bool start, bool end, int ending) {
  EventExtras e;
  e.repeatStart = start;
  e.repeatEnd = end;
  e.ending = static_cast<int8_t>(ending);
  return e;
}

// |: a pickup quarter, a bar, the first ending closing with :|, the second ending, a last bar.
std::vector<ScoreFields> FormTune() {
  std::vector<ScoreFields> events = {Note(12, 2)};
  for (int i = 0; i < 4; ++i) events.push_back(Note(15, 2, Form(i == 0, false, 0)));
  for (int i = 0; i < 4; ++i) events.push_back(Note(17, 2, Form(false, i == 3, 1)));
  for (int i = 0; i < 4; ++i) events.push_back(Note(19, 2, Form(false, false, 2)));
  events.push_back(Note(15, 4));
  return events;
}

ScoreProperties WithPickup() {
  ScoreProperties p = Metred(4, 4);
  p.pickup = Fraction(1, 4);
  return p;
}

TEST(NotationForm, RepeatSignsStandInPlaceOfTheBarLinesTheirGlyphsClearOfThem) {
  PageRig rig;
  Open(rig, WithPickup(), FormTune());
  // The staves stand lower by the room the ending brackets take above them.
  const int band = rig.store[1].EventLineTop;
  EXPECT_EQ(band, kBand + rig.page.Header().roomAbove);
  EXPECT_GT(rig.page.Header().roomAbove, 0);
  auto column = [&](int x, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
      if (Px(rig.L(3), x, y) != kBlack) return false;
    return true;
  };
  auto dots = [&](int x) {
    // 3 x 3 on the middle rows of the second and third spaces (rows 12 and 18).
    for (const int middle : {12, 18})
      for (int i = 0; i < 3; ++i)
        for (int j = -1; j <= 1; ++j)
          if (Px(rig.L(3), x + i, band + middle + j) != kBlack) return false;
    return Px(rig.L(3), x - 1, band + 12) != kBlack && Px(rig.L(3), x + 3, band + 12) != kBlack;
  };
  // The pickup at 52 (after the time signature); its bar line would stand at 70:
  // the start-repeat sign takes its place, thick 70..72, thin 75, dots at 78..80,
  // and the glyph after it begins 3 columns clear of it.
  for (int x : {70, 71, 72, 75}) EXPECT_TRUE(column(x, band + 3, band + 27)) << x;
  for (int x : {73, 74, 76, 77}) EXPECT_FALSE(column(x, band + 3, band + 27)) << x;
  EXPECT_TRUE(dots(78));
  EXPECT_EQ(rig.store[2].EventX, 52 + 18 + 8 + 14);
  // The end-repeat after the first ending: dots, thin, thick; the second ending's
  // first glyph after it.
  const int endX = rig.store[9].EventX + 18 - 3;
  EXPECT_TRUE(dots(endX));
  EXPECT_TRUE(column(endX + 5, band + 3, band + 27));
  for (int x = endX + 8; x <= endX + 10; ++x) EXPECT_TRUE(column(x, band + 3, band + 27)) << x;
  EXPECT_FALSE(column(endX + 11, band + 3, band + 27));
  EXPECT_EQ(rig.store[10].EventX, rig.store[9].EventX + 18 + 8 + 6);
  // Both endings: a bracket line above the notes from the first glyph of each,
  // with its number; the first closed at the repeat sign, the second open at
  // its right end.
  const int line = band + rig.page.Header().endingLine;
  EXPECT_EQ(rig.page.Header().endingLine, EndingLineRow(MarkStaff{0}));
  EXPECT_TRUE(column(rig.store[6].EventX - 4, line, line + kEndingHook));
  EXPECT_TRUE(column(endX, line, line + kEndingHook));
  EXPECT_TRUE(column(rig.store[10].EventX - 4, line, line + kEndingHook));
  for (const int n : {6, 10}) {
    EXPECT_TRUE(AnyBlack(rig.L(3), rig.store[n].EventX - 1, rig.store[n].EventX + 6, line + 2,
                         line + 1 + MarkFont::kDigitHeight))
        << n;  // "1." and "2."
  }
  const int secondEnd = rig.store[13].EventX + 18 - 1;
  EXPECT_EQ(Px(rig.L(3), secondEnd, line), kBlack);
  EXPECT_NE(Px(rig.L(3), secondEnd, line + 3), kBlack);
}

TEST(NotationForm, AnEndingBracketKeepsClearOfTheHighestNotesAndTheirLedgerLines) {
  // A first ending over C6 E6 C6 E6 (keys 32 and 36, three ledger lines for E6),
  // and the same notes without it: the bracket's pixels are those only the first
  // page has; none of them may touch (be, or be next to) a pixel of a glyph or a
  // ledger line.
  // The first ending takes two bars, so that its line passes over a bar line.
  std::vector<ScoreFields> marked;
  std::vector<ScoreFields> plain;
  for (int i = 0; i < 8; ++i) {
    const int key = i % 2 == 0 ? 32 : 36;
    marked.push_back(Note(key, 2, Form(false, i == 7, 1)));
    plain.push_back(Note(key, 2, Form(false, i == 7, 0)));
  }
  marked.push_back(Note(36, 2, Form(false, false, 2)));
  plain.push_back(Note(36, 2));
  PageRig withEnding;
  Open(withEnding, Metred(4, 4), marked);
  PageRig without;
  Open(without, Metred(4, 4), plain);
  const int bandWith = withEnding.store[1].EventLineTop;
  const int bandWithout = without.store[1].EventLineTop;
  for (int n = 1; n <= 9; ++n) ASSERT_EQ(withEnding.store[n].EventX, without.store[n].EventX) << n;
  const QImage& a = withEnding.L(3);
  const QImage& b = without.L(3);
  int bracketPixels = 0;
  int touching = 0;
  int bracketBottom = 0;
  for (int y = bandWith - 40; y < bandWith; ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const int yb = y - bandWith + bandWithout;
      if (Px(a, x, y) != kBlack || (yb >= 0 && Px(b, x, yb) == kBlack)) continue;
      ++bracketPixels;
      bracketBottom = std::max(bracketBottom, y);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (yb + dy >= 0 && Px(b, x + dx, yb + dy) == kBlack) ++touching;
    }
  }
  EXPECT_GT(bracketPixels, 100);  // both brackets, their hooks and numbers
  EXPECT_EQ(touching, 0);
  // The whole bracket stands above the highest head, a row clear of it.
  const EventStamp& e6 = withEnding.page.Stamp(2);
  EXPECT_LE(bracketBottom, HeadOfNoteGlyph(e6.noteX, e6.noteTop, e6.stemDown).Top() - 2);
  // The first bracket's line runs unbroken from its left hook to its closing hook
  // at the end-repeat sign.
  const int line = bandWith + withEnding.page.Header().endingLine;
  const EventStamp& last = withEnding.page.Stamp(8);
  for (int x = withEnding.store[1].EventX - 4; x <= last.barLineX; ++x) EXPECT_EQ(Px(a, x, line), kBlack) << x;
}

TEST(NotationForm, EnteringAndDeletingGiveThePagesOfOpening) {
  const std::vector<ScoreFields> tune = FormTune();
  PageRig opened;
  Open(opened, WithPickup(), tune);
  PageRig entered;
  entered.store.Properties = WithPickup();
  GlyphCache cache = DataGlyphs();
  for (const ScoreFields& f : tune) {
    const StaffHeader header = entered.page.Header();
    ASSERT_EQ(DrawScoreEvents(entered.page, entered.store, entered.entry, entered.glyphs, {f}, cache), 1);
    // The first ending asks for room above the staff: the score is drawn again
    // with it, as the editor does when an edit changes the header.
    if (!(entered.page.Header() == header)) {
      ASSERT_TRUE(
          RedrawScore(entered.page, entered.store, entered.entry, entered.glyphs, entered.pics.staffFile, cache, 1));
    }
  }
  EXPECT_EQ(entered.L(3), opened.L(3));
  // Back to the pickup alone: every sign and bracket goes, the pickup's bar line
  // comes back. Deleting keeps the room of the brackets, so the band is compared
  // from its own top.
  const int band = entered.store[1].EventLineTop;
  while (entered.store.EventCount() > 1) {
    DeleteLastEvent(entered.store, entered.page, entered.glyphs);
    PageRig prefix;
    Open(prefix, WithPickup(), std::vector<ScoreFields>(tune.begin(), tune.begin() + entered.store.EventCount()));
    const int prefixBand = prefix.store[1].EventLineTop;
    ASSERT_EQ(entered.L(3).copy(0, band - 35, 729, 100), prefix.L(3).copy(0, prefixBand - 35, 729, 100))
        << entered.store.EventCount() << " events";
  }
}

}  // namespace
}  // namespace pentara::testing
