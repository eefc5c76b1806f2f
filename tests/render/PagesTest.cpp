// SPDX-License-Identifier: GPL-3.0-or-later
// Scores of many pages: where the glyphs of later pages land, the view following
// the cursor from page to page, deletion back across a page boundary, the page
// numbers, the marker and printing on later pages, and a 5000-event score drawn
// by opening compared with the same events entered one by one.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>

#include "RenderTestRig.h"
#include "render/PagePrinting.h"
#include "render/PlayMarker.h"
#include "render/RestsAndDeletion.h"
#include "render/ScoreDrawing.h"

namespace pentara::testing {
namespace {

constexpr int kPage = StaffPage::kPageRows;

// The page p as it must look: the fresh page with the glyph of every note of key
// 8 (C4, no sharp, its ledger line) whose event lies on p, the staff showing through.
QImage ExpectedPage(PageRig& rig, int p) {
  QImage expected = rig.CleanPage(p);
  for (int n = 1; n <= rig.store.EventCount(); ++n) {
    const ScoreEvent& e = rig.store[n];
    if (PageLayers::PageOfRow(e.EventLineTop) != p) continue;
    const int top = e.EventLineTop - PageLayers::PageTop(p);
    expected = WithGlyph(expected, rig.L(0), rig.pics.note, e.EventX, top + 12);
    expected = WithLedgerLines(expected, e.EventX, top, StepsOfKey(8));  // C4 on its ledger line
  }
  return expected;
}

struct PlacementCase {
  const char* name;
  int notes;             // plain notes (key 8) entered
  int page, x, bandTop;  // where the last one lands; bandTop within its page
  int scroll;            // the scroll value afterwards
  int pages;
};

class PagePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PagePlacement, NoteLandsOnItsPageAndEveryPageShowsExactlyItsGlyphs) {
  const PlacementCase c = GetParam();
  PageRig rig;
  rig.glyphs.NoteGlyph = rig.pics.note;
  for (int i = 0; i < c.notes; ++i) ASSERT_TRUE(rig.EnterNote(8));
  const ScoreEvent& last = rig.store[c.notes];
  EXPECT_EQ(last.EventX, c.x);
  EXPECT_EQ(last.EventLineTop, (c.page - 1) * kPage + c.bandTop);
  EXPECT_EQ(rig.page.state.PageIndex, c.page);
  EXPECT_EQ(rig.page.ScrollValue(), c.scroll);
  EXPECT_EQ(rig.page.ScrollMax(), -((c.pages - 1) * kPage + 830));
  ASSERT_EQ(rig.page.PageCount(), c.pages);
  for (int p = 1; p <= c.pages; ++p) {
    const QImage expected = ExpectedPage(rig, p);
    EXPECT_EQ(rig.L(3, p), expected) << c.name << " page " << p;
    EXPECT_EQ(rig.L(1, p), expected) << c.name << " page " << p;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PagePlacement,
                         ::testing::Values(PlacementCase{"lastOfPage1", 444, 1, 688, 827, -807, 1},
                                           PlacementCase{"firstOfPage2", 445, 2, 40, 35, -(kPage + 15), 2},
                                           PlacementCase{"lastOfFirstBandOfPage2", 481, 2, 688, 35, -(kPage + 15), 2},
                                           PlacementCase{"wrapOnPage2", 482, 2, 40, 107, -(kPage + 15), 2},
                                           PlacementCase{"afterTheWrapOnPage2", 483, 2, 58, 107, -(kPage + 87), 2}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(Pages, TheNoteThatBeginsPage2ScrollsTheViewThere) {
  PageRig rig;
  for (int i = 0; i < 444; ++i) ASSERT_TRUE(rig.EnterNote(8));
  rig.scrolls.clear();
  ASSERT_TRUE(rig.EnterNote(8));
  EXPECT_EQ(rig.scrolls, (std::vector<int>{-(kPage + 15)}));
  EXPECT_EQ(rig.page.StackTop(), -(kPage + 15));
}

TEST(Pages, DeletingBackOntoPage1LeavesItAsItWasAndRemovesPage2) {
  PageRig rig;
  for (int i = 0; i < 444; ++i) ASSERT_TRUE(rig.EnterNote(8));
  const QImage pageOne = rig.L(3).copy();
  ASSERT_TRUE(rig.EnterNote(8));
  ASSERT_TRUE(rig.EnterNote(2));  // a sharp note on page 2 too
  ASSERT_EQ(rig.page.PageCount(), 2);

  DeleteLastEvent(rig.store, rig.page, rig.glyphs);
  EXPECT_EQ(rig.page.PageCount(), 2);  // page 2 still holds a note
  DeleteLastEvent(rig.store, rig.page, rig.glyphs);
  EXPECT_EQ(rig.store.EventCount(), 444);
  EXPECT_EQ(rig.page.PageCount(), 1);
  EXPECT_EQ(rig.page.ScrollMax(), -830);
  EXPECT_EQ(rig.page.ScrollValue(), -807);  // the last event's band in view
  EXPECT_EQ(rig.L(3), pageOne);
  EXPECT_EQ(rig.L(1), pageOne);
  // The cursor keeps the deleted note's place; the next note brings page 2 back.
  EXPECT_EQ(rig.page.state.CursorX, 40);
  EXPECT_EQ(rig.page.state.LineTop, kPage + 35);
  EXPECT_EQ(rig.page.state.Advance, 0);
  ASSERT_TRUE(rig.EnterNote(8));
  EXPECT_EQ(rig.page.PageCount(), 2);
  EXPECT_EQ(rig.store[445].EventLineTop, kPage + 35);
  EXPECT_EQ(rig.page.ScrollValue(), -(kPage + 15));
  EXPECT_EQ(rig.L(3, 2), ExpectedPage(rig, 2));
  EXPECT_EQ(rig.L(3), pageOne);

  // Deleting everything walks back to one clean page.
  while (rig.store.EventCount() > 0) DeleteLastEvent(rig.store, rig.page, rig.glyphs);
  EXPECT_EQ(rig.page.PageCount(), 1);
  EXPECT_EQ(rig.L(3), rig.CleanPage());
}

// The number after "Pag.": 5 x 7 digits from x 360 on, rows 925..931, 1 px apart.
TEST(Pages, EachPageWritesItsNumberAfterTheLabel) {
  const std::array<const char*, 7> one = {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."};
  const std::array<const char*, 7> two = {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"};
  struct Case {
    int page;
    std::vector<std::array<const char*, 7>> digits;
  };
  PageRig rig;
  rig.page.state.LineTop = static_cast<int16_t>(10 * kPage + 827);  // the last band of page 11
  rig.page.state.CursorX = 688;
  rig.page.state.Advance = 18;
  ASSERT_TRUE(rig.EnterNote(8));  // begins page 12
  ASSERT_EQ(rig.page.PageCount(), 12);
  for (const Case& c : {Case{1, {one}}, Case{2, {two}}, Case{12, {one, two}}}) {
    const QImage& page = rig.L(3, c.page);
    for (int x = 330; x < 390; ++x)
      for (int y = 920; y < 940; ++y) {
        int want = Px(rig.L(0), x, y);  // the label and the paper around it
        const int digit = (x - 360) / 6;
        const int column = (x - 360) % 6;
        if (x >= 360 && digit < static_cast<int>(c.digits.size()) && column < 5 && y >= 925 && y < 932 &&
            c.digits[static_cast<size_t>(digit)][static_cast<size_t>(y - 925)][column] == '#')
          want = kBlack;
        ASSERT_EQ(Px(page, x, y), want) << "page " << c.page << " at " << x << "," << y;
      }
    EXPECT_EQ(rig.L(1, c.page).copy(330, 920, 60, 20), page.copy(330, 920, 60, 20));
  }
}

TEST(Pages, MarkerOnPage2MovesTheViewThereAndIsWipedFromLayer1) {
  PageRig rig;
  for (int i = 0; i < 445; ++i) ASSERT_TRUE(rig.EnterNote(8));
  const QImage before = rig.L(3, 2).copy();
  rig.page.SetScrollValue(0);
  DrawPlayMarker(rig.page, rig.store[445]);
  EXPECT_EQ(rig.page.ScrollValue(), -(kPage + 15));
  QImage expected = before;
  for (int y = 20; y <= 95; ++y) expected.setPixel(43, y, 0xFF008000);
  EXPECT_EQ(rig.L(3, 2), expected);
  EXPECT_EQ(rig.L(1, 2), before);
  ErasePlayMarker(rig.page, rig.store[445]);
  EXPECT_EQ(rig.L(3, 2), before);
  DrawPlayMarker(rig.page, rig.store[1]);  // and back to page 1
  EXPECT_EQ(rig.page.ScrollValue(), -15);
}

TEST(Pages, StampaPrintsEveryPageAndEachPageExportsOnItsOwn) {
  QTemporaryDir dir;
  PageRig rig;
  for (int i = 0; i < 446; ++i) ASSERT_TRUE(rig.EnterNote(8));
  DrawPlayMarker(rig.page, rig.store[446]);  // showing: printed with the page
  PrintPage(rig.page, rig.platform);
  ASSERT_EQ(rig.platform.printed.size(), 1u);
  ASSERT_EQ(rig.platform.printed[0].size(), 2u);
  EXPECT_EQ(Rgb32(rig.platform.printed[0][0]), rig.L(3, 1));
  EXPECT_EQ(Rgb32(rig.platform.printed[0][1]), rig.L(3, 2));
  EXPECT_EQ(Px(rig.platform.printed[0][1], 61, 20), 0x008000);

  ASSERT_TRUE(ExportPagePng(rig.page, dir.filePath("p2.png"), 2));
  EXPECT_EQ(Rgb32(QImage(dir.filePath("p2.png"))), rig.L(1, 2));  // no marker
}

// A long melody as the benchmark's: notes with and without sharps, both glyph
// sets, and rests.
std::vector<ScoreFields> LongMelody(int count) {
  std::vector<ScoreFields> events;
  const int keys[] = {8, 2, 25, 30, 13, 0, 20, 36};
  for (int i = 0; static_cast<int>(events.size()) < count; ++i) {
    const int k = keys[i % 8];
    const int d = (i / 8) % 5;
    if (k == 0) {
      events.push_back({0, static_cast<int16_t>(d), 0, RestOffset[static_cast<size_t>(d)], 0, static_cast<int16_t>(d)});
    } else {
      events.push_back({static_cast<int16_t>(k), static_cast<int16_t>(d), BlackKeyFlags[static_cast<size_t>(k)],
                        KeyOffset[static_cast<size_t>(k)], SharpOffset[static_cast<size_t>(k)],
                        static_cast<int16_t>(NoteGlyphIndex(k, d))});
    }
  }
  return events;
}

TEST(Pages, OpeningTheLargestScoreDrawsEveryPageAsEnteringItDoes) {
  const std::vector<ScoreFields> events = LongMelody(ScoreEventStore::kCapacity);
  std::array<QImage, 10> notes;
  std::array<QImage, 5> rests;
  for (int i = 0; i < 10; ++i) notes[static_cast<size_t>(i)] = PageRig::NoteGlyph(i);
  for (int i = 0; i < 5; ++i) rests[static_cast<size_t>(i)] = DataPicture(RestGlyphFiles[static_cast<size_t>(i)]);

  PageRig byHand;
  for (const ScoreFields& f : events) {
    if (f[0] == 0) {
      byHand.entry.SelectedRestDuration = f[1];
      byHand.entry.RestSelectorIndex = f[5];
      byHand.entry.CurrentRestOffset = f[3];
      byHand.glyphs.RestGlyph = rests[static_cast<size_t>(f[5])];
      ASSERT_TRUE(InsertRest(byHand.store, byHand.page, byHand.entry, byHand.glyphs));
    } else {
      byHand.entry.SelectedDuration = f[1];
      byHand.entry.NoteSelectorIndex = f[1];
      ASSERT_TRUE(EnterNoteOnPage(byHand.store, byHand.page, byHand.entry, byHand.glyphs, f[0],
                                  notes[static_cast<size_t>(f[5])]));
    }
  }

  PageRig opened;
  GlyphCache cache(&testing::LoadDataPicture);
  ASSERT_EQ(DrawScoreEvents(opened.page, opened.store, opened.entry, opened.glyphs, events, cache),
            ScoreEventStore::kCapacity);

  ASSERT_EQ(opened.page.PageCount(), byHand.page.PageCount());
  EXPECT_GE(opened.page.PageCount(), 12);
  for (int n = 1; n <= ScoreEventStore::kCapacity; ++n) {
    ASSERT_EQ(opened.store[n].EventX, byHand.store[n].EventX) << n;
    ASSERT_EQ(opened.store[n].EventLineTop, byHand.store[n].EventLineTop) << n;
  }
  for (int p = 1; p <= opened.page.PageCount(); ++p) {
    EXPECT_EQ(opened.page.PageCopy(1, p), byHand.L(1, p)) << "page " << p;
    EXPECT_EQ(opened.L(3, p), byHand.L(3, p)) << "page " << p;
    // Every page is a staff page: the first staff line runs under its glyphs.
    EXPECT_EQ(Px(opened.L(3, p), 4, 38), kBlack) << "page " << p;
    EXPECT_NE(opened.L(3, p), opened.CleanPage(p)) << "page " << p << " is empty";
  }
  // Nothing below the pages: the glyphs stay inside their page's staves.
  EXPECT_EQ(opened.page.Layer(3).Point(10, opened.page.PageCount() * kPage), -1);
}

}  // namespace
}  // namespace pentara::testing
