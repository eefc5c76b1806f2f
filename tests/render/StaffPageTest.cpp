// SPDX-License-Identifier: GPL-3.0-or-later
// Layers, scroll value and the page-overflow test with scroll-follow.
#include <gtest/gtest.h>

#include "RenderTestRig.h"

namespace pentara::testing {
namespace {

TEST(StaffPageLayers, StartUpLeavesEveryLayerAsTheCleanStaffPage) {
  PageRig rig;
  ASSERT_EQ(rig.L(0).width(), StaffPage::kFrameWidth);
  ASSERT_EQ(rig.L(0).height(), StaffPage::kPageRows);
  EXPECT_EQ(rig.page.PageCount(), 1);
  EXPECT_EQ(rig.L(1), rig.CleanPage());  // the priming stamp is wiped completely
  EXPECT_EQ(rig.L(3), rig.CleanPage());
  // The fresh page is the clean staff picture with its page number.
  const QRect number(360, 925, 5, 7);
  for (int y = 0; y < StaffPage::kPageRows; ++y)
    for (int x = 0; x < StaffPage::kFrameWidth; ++x)
      if (!number.contains(x, y)) {
        ASSERT_EQ(Px(rig.L(3), x, y), Px(rig.L(0), x, y)) << x << "," << y;
      }
  // Staff lines of the first and the twelfth staff, paper at (10, 10) and below the picture.
  EXPECT_EQ(Px(rig.L(3), 4, 38), kBlack);
  EXPECT_EQ(Px(rig.L(3), 720, 38 + 72 * 11 + 24), kBlack);
  EXPECT_EQ(Px(rig.L(3), 721, 38), kWhite);
  EXPECT_EQ(Px(rig.L(3), 10, 10), kWhite);
  EXPECT_EQ(Px(rig.L(3), 100, StaffPage::kPageRows - 1), kWhite);
  EXPECT_EQ(rig.page.Layer(3).Point(100, StaffPage::kPageRows), -1);  // no second page
  EXPECT_EQ(rig.page.Layer(0).Point(100, StaffPage::kPageRows), -1);
  EXPECT_EQ(rig.page.state.CursorX, 40);
  EXPECT_EQ(rig.page.state.Advance, 0);
}

TEST(StaffPageLayers, PointAndPSetOutsideTheLayer) {
  PixelLayer layer;
  layer.Reset(4, 3);
  EXPECT_EQ(layer.Point(0, 0), 0xFFFFFF);
  for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 3}}) {
    EXPECT_EQ(layer.Point(x, y), -1) << x << "," << y;
    layer.PSet(x, y, 0x123456);  // ignored, must not crash
  }
  layer.PSet(1, 1, 0x123456);
  layer.PSet(1, 1, -1);  // -1 leaves the pixel as it is
  EXPECT_EQ(layer.Point(1, 1), 0x123456);

  // A copy of the image keeps the pixels it was taken with.
  const QImage before = layer.Image();
  layer.PSet(2, 2, 0x00FF00);
  EXPECT_EQ(before.pixel(2, 2) & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_EQ(layer.Image().pixel(2, 2) & 0xFFFFFFu, 0x00FF00u);
  EXPECT_EQ(layer.Point(2, 2), 0x00FF00);
}

TEST(StaffPageLayers, PreparePageLayersClearsEverythingDrawn) {
  PageRig rig;
  rig.EnterNote(8);
  rig.page.state.LineTop = 827;
  rig.page.state.CursorX = 688;
  rig.EnterNote(8);  // begins page 2
  ASSERT_EQ(rig.page.PageCount(), 2);
  ASSERT_NE(rig.L(1), rig.CleanPage());
  rig.page.SetScrollValue(-1500);
  rig.page.PreparePageLayers(rig.pics.staffFile);
  EXPECT_EQ(rig.page.PageCount(), 1);
  EXPECT_EQ(rig.page.ScrollValue(), -830);  // back inside the one page's range
  EXPECT_EQ(rig.L(1), rig.CleanPage());
  EXPECT_EQ(rig.L(3), rig.CleanPage());
}

TEST(StaffPageScroll, ValuesAreClampedAndOnlyChangesAreReported) {
  struct Case {
    int assigned, value;
  };
  PageRig rig;
  for (const Case c : {Case{-415, -415}, {5, 0}, {-900, -830}, {-830, -830}, {-12000, -830}}) {
    rig.page.SetScrollValue(c.assigned);
    EXPECT_EQ(rig.page.ScrollValue(), c.value) << c.assigned;
    EXPECT_EQ(rig.page.StackTop(), c.value);
    EXPECT_EQ(rig.page.ScrollOffset(), -c.value);
  }
  EXPECT_EQ(rig.scrolls, (std::vector<int>{-415, 0, -830}));
}

TEST(StaffPageScroll, ScrollToLinePutsTheRow20PxBelowTheFrameTop) {
  PageRig rig;
  for (auto [row, value] : {std::pair{35, -15}, {827, -807}, {850, -830}, {899, -830}, {10, 0}}) {
    rig.page.ScrollToLine(row);
    EXPECT_EQ(rig.page.ScrollValue(), value) << row;
  }
}

TEST(StaffPageScroll, ResetPageViewEndsAtTheTopWithTheBusyPointerAround) {
  for (int before : {0, -750, -830, -15}) {
    PageRig rig;
    rig.page.SetScrollValue(before);
    rig.scrolls.clear();
    rig.platform.busyChanges.clear();
    rig.page.ResetPageView(rig.platform);
    EXPECT_EQ(rig.page.ScrollValue(), 0) << before;
    EXPECT_EQ(rig.page.StackTop(), 0);
    EXPECT_EQ(rig.platform.busyChanges, (std::vector<bool>{true, false}));
    if (before != -750)
      EXPECT_EQ(rig.scrolls, (std::vector<int>{-750, 0})) << before;
    else
      EXPECT_EQ(rig.scrolls, (std::vector<int>{0}));
  }
}

// Scroll-follow without a wrap: a band top within 7 px of the frame's top edge keeps the view.
TEST(CheckPageAndScroll, FollowKeepsAViewThatIsWithinSevenPixels) {
  struct Case {
    int before, after;
  };
  for (const Case c : {Case{-100, -100}, {-114, -114}, {-99, -87}, {-115, -87}, {0, -87}}) {
    PageRig rig;
    rig.page.state.LineTop = 107;
    rig.page.state.CursorX = 58;
    rig.page.state.Advance = 18;
    rig.page.SetScrollValue(c.before);
    rig.page.CheckPageAndScroll();
    EXPECT_EQ(rig.page.ScrollValue(), c.after) << c.before;
  }
}

TEST(CheckPageAndScroll, WrapScrollsToTheNextBandAndBack) {
  PageRig rig;
  rig.page.SetScrollValue(-15);
  rig.page.state.CursorX = 688;
  rig.page.state.Advance = 18;
  rig.scrolls.clear();
  rig.page.CheckPageAndScroll();
  EXPECT_EQ(rig.scrolls, (std::vector<int>{-87, -15}));
  EXPECT_EQ(rig.page.state.PageIndex, 1);
  EXPECT_EQ(rig.page.state.LineTop, 35);  // the cursor itself wraps in the stamping
}

TEST(CheckPageAndScroll, OverflowBeginsTheNextPageAndTheViewFollows) {
  PageRig rig;
  PageState& s = rig.page.state;
  s.LineTop = 827;
  s.CursorX = 688;
  s.Advance = 18;
  rig.page.SetScrollValue(-807);
  rig.scrolls.clear();
  rig.pixelNotices = 0;
  rig.page.CheckPageAndScroll();
  EXPECT_EQ(rig.page.PageCount(), 2);
  EXPECT_EQ(s.PageIndex, 2);
  EXPECT_EQ(s.LineTop, 950 + 35);
  EXPECT_EQ(s.CursorX, 40);
  EXPECT_EQ(s.Advance, 0);
  EXPECT_EQ(rig.page.ScrollMax(), -(950 + 830));
  EXPECT_EQ(rig.scrolls, (std::vector<int>{-965}));  // its first band 20 px below the frame's top
  EXPECT_EQ(rig.pixelNotices, 1);                    // the window learns of the new page
}

TEST(CheckPageAndScroll, FollowOnlyIgnoresAPendingOverflow) {
  PageRig rig;
  PageState& s = rig.page.state;
  s.LineTop = 827;
  s.CursorX = 688;
  s.Advance = 18;
  rig.page.CheckPageAndScroll(false);
  EXPECT_EQ(s.PageIndex, 1);
  EXPECT_EQ(rig.page.PageCount(), 1);
  EXPECT_EQ(rig.page.ScrollValue(), -807);

  // A pending wrap with a band below still scrolls there and back, so the view
  // ends with the band 20 px below the frame's top edge.
  s.LineTop = 35;
  rig.page.SetScrollValue(-30);
  rig.scrolls.clear();
  rig.page.CheckPageAndScroll(false);
  EXPECT_EQ(rig.scrolls, (std::vector<int>{-87, -15}));
}

}  // namespace
}  // namespace pentara::testing
