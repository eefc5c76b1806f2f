// SPDX-License-Identifier: GPL-3.0-or-later
// Stamping notes at the cursor: glyph pixels with the staff lines through them,
// cursor advance and wrap, placement record and the start-area wipe.
#include <gtest/gtest.h>

#include "RenderTestRig.h"

namespace pentara::testing {
namespace {

struct FirstNoteCase {
  int key;
  int sharpX, sharpTop;  // -1: no sharp
  int noteX, noteTop;
  int cursorX, advance, nextX;
};

class FirstNote : public ::testing::TestWithParam<FirstNoteCase> {};

TEST_P(FirstNote, LandsWhereTheCursorStandsAndAdvances) {
  const FirstNoteCase c = GetParam();
  PageRig rig;
  const QImage clean = rig.CleanPage();
  ASSERT_TRUE(rig.EnterNote(c.key));
  EXPECT_EQ(rig.pixelNotices, 1);

  QImage expected = clean;
  if (c.sharpX >= 0) expected = WithGlyph(expected, clean, rig.pics.sharp, c.sharpX, c.sharpTop);
  expected = WithGlyph(expected, clean, PageRig::NoteGlyph(NoteGlyphIndex(c.key, 2)), c.noteX, c.noteTop);
  expected = WithLedgerLines(expected, c.noteX, 35, StepsOfKey(c.key));
  EXPECT_EQ(rig.L(1), expected);
  EXPECT_EQ(rig.L(3), expected);

  const ScoreEvent& e = rig.store[1];
  EXPECT_EQ(e.EventX, 40);
  EXPECT_EQ(e.EventLineTop, 35);
  EXPECT_EQ(e.EventNoteOffset, c.noteTop - 35);
  EXPECT_EQ(rig.page.state.CursorX, c.cursorX);
  EXPECT_EQ(rig.page.state.Advance, c.advance);

  ASSERT_TRUE(rig.EnterNote(8));
  EXPECT_EQ(rig.store[2].EventX, c.nextX);
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, FirstNote,
                         ::testing::Values(FirstNoteCase{8, -1, 0, 40, 47, 40, 18, 58},   // C4, no sharp
                                           FirstNoteCase{2, 40, 74, 50, 59, 50, 22, 72},  // F#3 with its sharp
                                           FirstNoteCase{25, -1, 0, 40, 35, 40, 18, 58},  // F5, stem-down set
                                           FirstNoteCase{26, 40, 32, 50, 35, 50, 22, 72}
                                           // F#5: sharp above the note top
                                           ));

// Every key against the staff rule: C4 on the ledger line below the staff, E4 on
// its bottom line, F5 on its top line, a sharp on the step of the key below.
TEST(StampNote, EveryKeySitsOnItsStaffStep) {
  EXPECT_EQ(StepsFromE4(8), -2);   // C4
  EXPECT_EQ(StepsFromE4(12), 0);   // E4
  EXPECT_EQ(StepsFromE4(25), 8);   // F5
  EXPECT_EQ(StepsFromE4(26), 8);   // F#5
  EXPECT_EQ(StepsFromE4(36), 14);  // E6
  for (int key = 1; key <= kKeyCount; ++key) {
    PageRig rig;
    const QImage clean = rig.CleanPage();
    ASSERT_TRUE(rig.EnterNote(key));
    const ScoreEvent& e = rig.store[1];
    EXPECT_EQ(e.EventNoteOffset, NoteGlyphTop(key)) << "key " << key;
    // The glyph's pixels are where the rule puts them (after the sharp, if any).
    const QImage glyph = PageRig::NoteGlyph(NoteGlyphIndex(key, 2));
    const int x = IsBlackKey(key) ? 50 : 40;
    const QRect box(x, 35 + NoteGlyphTop(key), glyph.width(), glyph.height());
    // Below C4 and above G5 the note's ledger lines cross the glyph's box too.
    const QImage expected = WithLedgerLines(WithGlyph(clean, clean, glyph, box.x(), box.y()), x, 35, StepsFromE4(key));
    EXPECT_EQ(rig.L(3).copy(box), expected.copy(box)) << "key " << key;
  }
}

TEST(StampNote, StaffLineShowsThroughTheGlyphAndGlyphWhiteCoversOtherInk) {
  PageRig rig;
  // Ink where the next glyph goes; the glyph's white must cover it, except on staff lines.
  rig.page.StampGlyph(BlackBlock(12, 26), 40, 46);
  rig.EnterNote(8);                         // glyph at (40, 47), staff lines at rows 50, 56 and 62
  EXPECT_EQ(Px(rig.L(3), 40, 50), kBlack);  // glyph column 0 is white: the line shows
  EXPECT_EQ(Px(rig.L(3), 40, 49), kWhite);  // glyph white covers the block
  EXPECT_EQ(Px(rig.L(3), 47, 47), kBlack);  // stem
  EXPECT_EQ(Px(rig.L(3), 50, 49), kBlack);  // column 40 + W read -1: left as it was
  EXPECT_EQ(Px(rig.L(3), 45, 71), kBlack);  // row 47 + H read -1: left as it was
  EXPECT_EQ(rig.L(1), rig.L(3));
}

TEST(StampNote, ThirtyEighthNoteWrapsToTheNextBand) {
  PageRig rig;
  for (int i = 0; i < 37; ++i) ASSERT_TRUE(rig.EnterNote(8));
  EXPECT_EQ(rig.store[37].EventX, 688);
  EXPECT_EQ(rig.page.ScrollValue(), -15);
  rig.scrolls.clear();
  ASSERT_TRUE(rig.EnterNote(8));
  EXPECT_EQ(rig.scrolls, (std::vector<int>{-87, -15}));
  EXPECT_EQ(rig.store[38].EventX, 40);
  EXPECT_EQ(rig.store[38].EventLineTop, 107);
  // The glyph is drawn on band 107, at 107 + KeyOffset 12.
  const QImage expected =
      WithLedgerLines(WithGlyph(rig.CleanPage(), rig.CleanPage(), rig.pics.note, 40, 119), 40, 107, StepsOfKey(8));
  EXPECT_EQ(rig.L(3).copy(30, 107, 30, 50), expected.copy(30, 107, 30, 50));
  rig.EnterNote(8);
  EXPECT_EQ(rig.page.ScrollValue(), -87);
}

TEST(ClearStartArea, WipesExactlyItsRectangle) {
  PageRig rig;
  // Ink over and around the area of the priming stamp (x 40, rows 68..).
  rig.page.StampGlyph(BlackBlock(30, 40), 30, 60);
  rig.page.state.DrawTop = 35;
  rig.entry.CurrentNoteOffset = 33;
  ClearStartArea(rig.page, rig.glyphs, rig.entry);
  EXPECT_EQ(rig.page.state.CursorX, 40);
  EXPECT_EQ(rig.page.state.Advance, 0);
  // Columns 36..49 (36 to 39 + W) and rows 68..97 (68 + H + 5) are the clean page.
  const QRect wiped(36, 68, 14, 30);
  for (int layer : {1, 3}) {
    const QImage& img = rig.L(layer);
    for (int x = 30; x < 60; ++x)
      for (int y = 60; y < 100; ++y) {
        const int want = wiped.contains(x, y) ? Px(rig.L(0), x, y) : kBlack;
        ASSERT_EQ(Px(img, x, y), want) << "layer " << layer << " at " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace pentara::testing
