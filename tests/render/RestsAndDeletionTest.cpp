// SPDX-License-Identifier: GPL-3.0-or-later
// "Inserisci Pausa" and "Cancella nota": the rest glyph at the cursor, the erase
// rectangle of the last event, and the page and store state they leave.
#include <gtest/gtest.h>

#include "RenderTestRig.h"
#include "model/ScoreFile.h"
#include "render/RestsAndDeletion.h"

namespace pentara::testing {
namespace {

TEST(InsertRest, QuarterRestAsFirstEvent) {
  PageRig rig;
  const QImage clean = rig.CleanPage();
  ASSERT_TRUE(InsertRest(rig.store, rig.page, rig.entry, rig.glyphs));
  ASSERT_EQ(rig.store.EventCount(), 1);
  const ScoreEvent& e = rig.store[1];
  EXPECT_EQ(e.EventKey, 0);
  EXPECT_EQ(e.EventDuration, 2);
  EXPECT_EQ(e.EventGlyph, 2);
  EXPECT_EQ(e.EventX, 40);
  EXPECT_EQ(e.EventLineTop, 35);
  EXPECT_EQ(e.EventNoteOffset, 7);
  // Rest glyph 10 x 19 at (40, 42): columns 40..49, rows 42..60 (40 + W and 42 + H read -1).
  const QImage expected = WithGlyph(clean, clean, rig.pics.rest, 40, 42);
  EXPECT_EQ(rig.L(1), expected);
  EXPECT_EQ(rig.L(3), expected);
  EXPECT_EQ(rig.pixelNotices, 1);

  ASSERT_TRUE(InsertRest(rig.store, rig.page, rig.entry, rig.glyphs));
  EXPECT_EQ(rig.store[2].EventX, 58);
}

// The rows of a glyph picture that hold ink, first and last.
std::pair<int, int> InkRows(const QImage& glyph) {
  int first = -1, last = -1;
  for (int y = 0; y < glyph.height(); ++y) {
    for (int x = 0; x < glyph.width(); ++x) {
      if (qGray(glyph.pixel(x, y)) < 128) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  return {first, last};
}

// Engraving's rule, not the offset table: the whole rest hangs from the fourth
// line (D5), the half rest sits on the middle line (B4).
TEST(InsertRest, WholeRestHangsFromTheFourthLineAndHalfRestSitsOnTheThird) {
  constexpr int kD5 = 22, kB4 = 19;
  constexpr int kHalf = 3, kWhole = 4;
  const auto [wholeTop, wholeBottom] = InkRows(DataPicture(RestGlyphFiles[kWhole]));
  EXPECT_EQ(RestFields(kWhole)[3] + wholeTop, StaffStepRow(kD5));
  const auto [halfTop, halfBottom] = InkRows(DataPicture(RestGlyphFiles[kHalf]));
  EXPECT_EQ(RestFields(kHalf)[3] + halfBottom, StaffStepRow(kB4));
}

TEST(InsertRest, MarksTheScoreModifiedOnlyWhenItAppends) {
  PageRig rig;
  ASSERT_EQ(rig.store.Modified, 0);
  InsertRest(rig.store, rig.page, rig.entry, rig.glyphs);
  EXPECT_EQ(rig.store.Modified, -1);

  // While a file is read the reader has appended the rest already: only drawn.
  PageRig loading;
  ASSERT_TRUE(loading.store.AppendRestEvent(loading.entry));
  loading.entry.Loading = -1;
  ASSERT_TRUE(InsertRest(loading.store, loading.page, loading.entry, loading.glyphs));
  EXPECT_EQ(loading.store.EventCount(), 1);
  EXPECT_EQ(loading.store.Modified, 0);
  EXPECT_EQ(loading.store[1].EventX, 40);
  EXPECT_NE(loading.L(3), loading.CleanPage());
}

TEST(InsertRest, FullStoreChangesNothing) {
  PageRig rig;
  while (rig.store.AppendRestEvent(rig.entry)) {
  }
  const PageState before = rig.page.state;
  const QImage page = rig.L(3);
  EXPECT_FALSE(InsertRest(rig.store, rig.page, rig.entry, rig.glyphs));
  EXPECT_EQ(rig.store.EventCount(), ScoreEventStore::kCapacity);
  EXPECT_EQ(rig.store.Modified, 0);
  EXPECT_EQ(rig.page.state.CursorX, before.CursorX);
  EXPECT_EQ(rig.page.state.Advance, before.Advance);
  EXPECT_EQ(rig.L(3), page);
}

TEST(InsertRest, RestsPastTheTwelfthBandBeginPageTwoWithoutScrolling) {
  PageRig rig;
  rig.page.state.LineTop = 827;
  rig.page.state.CursorX = 688;
  rig.page.state.Advance = 18;
  rig.page.SetScrollValue(-807);
  const QImage pageOne = rig.L(3).copy();
  for (int band : {950 + 35, 950 + 107}) {
    for (int i = 0; i < 37; ++i) ASSERT_TRUE(InsertRest(rig.store, rig.page, rig.entry, rig.glyphs));
    EXPECT_EQ(rig.store[rig.store.EventCount()].EventLineTop, band);
  }
  EXPECT_EQ(rig.page.PageCount(), 2);
  EXPECT_EQ(rig.page.ScrollValue(), -807);  // rests do not move the view
  EXPECT_EQ(rig.L(3), pageOne);
  // The last rest, x 688 on the second band of page 2.
  const QImage expected = WithGlyph(rig.CleanPage(2), rig.L(0), rig.pics.rest, 688, 107 + 7);
  EXPECT_EQ(rig.L(3, 2).copy(680, 107, 20, 40), expected.copy(680, 107, 20, 40));
  EXPECT_EQ(rig.L(1, 2), rig.L(3, 2));
}

struct EraseCase {
  const char* name;
  int16_t key, sharp, eventX, lineTop, noteOffset;
  QRect wiped;  // inclusive columns and rows as a QRect(x, y, w, h)
};

class DeletionRectangle : public ::testing::TestWithParam<EraseCase> {};

TEST_P(DeletionRectangle, CopiesExactlyItsRectangleFromTheCleanPage) {
  const EraseCase c = GetParam();
  PageRig rig;
  ASSERT_TRUE(rig.store.AppendEvent(c.key, 2, c.sharp, c.noteOffset, c.key ? 15 : 0, 2));
  ScoreEvent& e = rig.store[1];
  e.EventX = c.eventX;
  e.EventLineTop = c.lineTop;
  e.EventNoteOffset = c.noteOffset;
  rig.page.state.CursorX = c.eventX;
  rig.page.state.Advance = 18;
  // Ink all around, so every restored pixel shows.
  const QRect inked(20, 30, 70, 70);
  rig.page.StampGlyph(BlackBlock(inked.width(), inked.height()), inked.x(), inked.y());
  rig.pixelNotices = 0;
  DeleteLastEvent(rig.store, rig.page, rig.glyphs);

  EXPECT_EQ(rig.store.EventCount(), 0);
  EXPECT_EQ(rig.store.Modified, 0);  // emptied score
  EXPECT_EQ(rig.page.state.CursorX, c.eventX);
  EXPECT_EQ(rig.page.state.LineTop, c.lineTop);
  EXPECT_EQ(rig.page.state.Advance, 0);
  EXPECT_EQ(rig.pixelNotices, 1);
  for (int layer : {1, 3}) {
    for (int x = inked.left(); x <= inked.right(); ++x)
      for (int y = inked.top(); y <= inked.bottom(); ++y) {
        const int want = c.wiped.contains(x, y) ? Px(rig.L(0), x, y) : kBlack;
        ASSERT_EQ(Px(rig.L(layer), x, y), want) << c.name << " layer " << layer << " at " << x << "," << y;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, DeletionRectangle,
                         ::testing::Values(
                             // Columns 54..72, rows 47..71.
                             EraseCase{"plain", 8, 0, 58, 35, 12, QRect(QPoint(54, 47), QPoint(72, 71))},
                             // Columns 36..64, rows 57..87.
                             EraseCase{"sharp", 2, 1, 40, 35, 24, QRect(QPoint(36, 57), QPoint(64, 87))},
                             // A rest: from its own top row, sized from the 10 x 24 note buffer.
                             EraseCase{"rest", 0, 0, 40, 35, 7, QRect(QPoint(36, 42), QPoint(54, 66))}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(DeleteLastEvent, EmptyScoreDoesNothing) {
  PageRig rig;
  rig.store.Modified = -1;  // e.g. left by earlier edits; not touched
  DeleteLastEvent(rig.store, rig.page, rig.glyphs);
  EXPECT_EQ(rig.store.Modified, -1);
}

TEST(DeleteLastEvent, LastNoteOfAFullTwelfthBandIsRemoved) {
  PageRig rig;
  for (int i = 0; i < 444; ++i) ASSERT_TRUE(rig.EnterNote(8));
  const QImage withoutLast = [&] {
    PageRig other;
    for (int i = 0; i < 443; ++i) other.EnterNote(8);
    return other.L(1);
  }();
  DeleteLastEvent(rig.store, rig.page, rig.glyphs);
  EXPECT_EQ(rig.store.EventCount(), 443);
  EXPECT_EQ(rig.page.state.PageIndex, 1);
  EXPECT_EQ(rig.page.PageCount(), 1);
  EXPECT_EQ(rig.page.ScrollValue(), -807);
  EXPECT_EQ(rig.L(3), withoutLast);
  // The editor goes on: the next note takes the deleted one's place.
  ASSERT_TRUE(rig.EnterNote(8));
  EXPECT_EQ(rig.store[444].EventX, 688);
  EXPECT_EQ(rig.store[444].EventLineTop, 827);
}

TEST(DeleteLastEvent, RepeatedDeletionsWalkBackAcrossTheBand) {
  PageRig rig;
  for (int i = 0; i < 38; ++i) ASSERT_TRUE(rig.EnterNote(i % 2 ? 2 : 8));
  for (int i = 0; i < 38; ++i) DeleteLastEvent(rig.store, rig.page, rig.glyphs);
  EXPECT_EQ(rig.store.EventCount(), 0);
  EXPECT_EQ(rig.page.state.CursorX, 40);
  EXPECT_EQ(rig.page.state.LineTop, 35);
  EXPECT_EQ(rig.L(1), rig.CleanPage());
  EXPECT_EQ(rig.L(3), rig.CleanPage());
}

TEST(DeleteLastEvent, TwoDeletionsInARowLeavePageAndScoreAgreeing) {
  PageRig rig;
  ASSERT_TRUE(rig.EnterNote(8));
  ASSERT_TRUE(rig.EnterNote(10));
  ASSERT_TRUE(rig.EnterNote(12));
  // "Cancella nota" clicked twice quickly.
  DeleteLastEvent(rig.store, rig.page, rig.glyphs);
  DeleteLastEvent(rig.store, rig.page, rig.glyphs);
  EXPECT_EQ(rig.store.EventCount(), 1);
  EXPECT_EQ(rig.page.state.CursorX, 58);
  // Only the first note is left on the page.
  QImage expected =
      WithLedgerLines(WithGlyph(rig.CleanPage(), rig.L(0), rig.NoteGlyph(2), 40, 35 + NoteGlyphTop(8)), 40, 35, -2);
  EXPECT_EQ(rig.L(3), expected);
  EXPECT_EQ(rig.L(1), expected);
}

}  // namespace
}  // namespace pentara::testing
