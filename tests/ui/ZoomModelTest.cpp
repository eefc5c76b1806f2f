// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom without a window: the fit rule, the steps, and the mapping between
// logical and screen pixels that clicks go through.
#include <gtest/gtest.h>

#include <QCommandLineParser>

#include "cli/CommandLine.h"
#include "window/ZoomModel.h"
#include "window/ZoomScale.h"

namespace pentara::testing {
namespace {

// The window's layout: the controls reach x 777 and y 513, plus the margins.
constexpr QSize kLayout(792, 521);

TEST(ZoomModelTest, FitsTheLargestStepIntoTheRoom) {
  struct Case {
    QSize room;
    int percent;
  };
  const Case cases[] = {
      {{792, 527}, 100},                         // the designed window less a menu bar
      {{792, 520}, 75},                          // one row short
      {{791, 527}, 75},                          // one column short
      {{1920, 1061}, 200},                       // a maximised window on 1920 x 1080
      {{1920, 1041}, 175},                       // the same with a taller menu bar: 200 % needs 1042 rows
      {{1280, 781}, 125},                        // 1280 x 800
      {{1584, 1042}, 200},                       // exactly the layout at 200 %
      {{3168, 2084}, 400},                       // exactly the layout at 400 %
      {{3167, 2084}, 375}, {{9000, 9000}, 400},  // never above 400 %
      {{640, 400}, 75},                          // 594 x 391
      {{640, 381}, 50},                          // 640 x 400 less a menu bar: 75 % needs 391 rows
      {{200, 100}, 50},                          // not even 50 % fits: the smallest step
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.room.width() << " x " << c.room.height());
    EXPECT_EQ(ZoomModel::FitPercent(c.room, kLayout), c.percent);
  }
  // Every window of at least 640 x 400, less a menu bar of up to 30 rows, holds
  // the whole layout; and the next step up would not fit.
  for (int w = 640; w <= 2000; w += 7) {
    for (int h = 370; h <= 1300; h += 11) {
      const int percent = ZoomModel::FitPercent({w, h}, kLayout);
      const QSize zoomed = ZoomScale(percent).Zoomed(kLayout);
      ASSERT_TRUE(zoomed.width() <= w && zoomed.height() <= h) << w << " x " << h << " at " << percent;
      if (percent < ZoomModel::kMaxPercent) {
        const QSize next = ZoomScale(percent + ZoomModel::kStep).Zoomed(kLayout);
        ASSERT_FALSE(next.width() <= w && next.height() <= h) << w << " x " << h << " at " << percent;
      }
    }
  }
}

TEST(ZoomModelTest, MapsClicksBackToLogicalPixels) {
  struct Case {
    int percent;
    QPoint screen;
    QPoint logical;
  };
  // (268, 470) is the lower half of key 8; (184, 410) the black key 2.
  const Case cases[] = {
      {100, {268, 470}, {268, 470}},  {100, {0, 0}, {0, 0}},          {150, {402, 705}, {268, 470}},
      {150, {401, 704}, {267, 469}},  {150, {1, 2}, {0, 1}},          {150, {276, 615}, {184, 410}},
      {150, {3, 4}, {2, 2}},          {200, {536, 940}, {268, 470}},  {200, {537, 941}, {268, 470}},
      {200, {535, 939}, {267, 469}},  {200, {-1, -2}, {-1, -1}},      {300, {804, 1410}, {268, 470}},
      {300, {806, 1412}, {268, 470}}, {300, {807, 1413}, {269, 471}}, {300, {803, 1409}, {267, 469}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.percent << "% at " << c.screen.x() << ", " << c.screen.y());
    EXPECT_EQ(ZoomScale(c.percent).Logical(c.screen), c.logical);
  }
  // Every screen pixel of a logical pixel's block maps back to it, at every step
  // from 100 % up (below, some logical pixels have no screen pixel of their own).
  for (int percent = ZoomModel::kMinPercent; percent <= ZoomModel::kMaxPercent; percent += ZoomModel::kStep) {
    const ZoomScale zoom(percent);
    for (int p = -5; p < 900; ++p) {
      ASSERT_LT(zoom.Zoomed(p), zoom.Zoomed(p + 1)) << percent << "% " << p;
      for (int z = zoom.Zoomed(p); z < zoom.Zoomed(p + 1); ++z) ASSERT_EQ(zoom.Logical(z), p) << percent << "% " << z;
    }
  }
  // Rects sharing an edge at 100 % share it zoomed: neighbouring keys stay joined.
  EXPECT_EQ(ZoomScale(150).Zoomed(QRect(160, 392, 25, 97)), QRect(240, 588, 38, 146));
  EXPECT_EQ(ZoomScale(150).Zoomed(QRect(185, 392, 1, 1)).left(),
            ZoomScale(150).Zoomed(QRect(160, 392, 25, 97)).right() + 1);
}

TEST(ZoomModelTest, StepsAndFittingFollowTheCommands) {
  EXPECT_EQ(ZoomModel::StepUp(100), 125);
  EXPECT_EQ(ZoomModel::StepUp(75), 100);  // a fitted zoom below 100 % steps up to it
  EXPECT_EQ(ZoomModel::StepUp(400), 400);
  EXPECT_EQ(ZoomModel::StepDown(400), 375);
  EXPECT_EQ(ZoomModel::StepDown(100), 100);
  EXPECT_EQ(ZoomModel::StepDown(75), 75);  // below 100 % only by fitting
  EXPECT_EQ(ZoomModel::Snap(130), 125);
  EXPECT_EQ(ZoomModel::Snap(-7), 100);
  EXPECT_EQ(ZoomModel::Snap(1000), 400);

  ZoomModel model(kLayout);
  const QSize fullHd(1920, 1061);
  model.Restore({130, false}, fullHd);
  EXPECT_EQ(model.Choice(), (ZoomChoice{125, false}));
  model.RoomChanged({640, 381});  // not fitting: the window does not matter
  EXPECT_EQ(model.Percent(), 125);
  model.SetFit(true, fullHd);
  EXPECT_EQ(model.Choice(), (ZoomChoice{200, true}));
  model.RoomChanged({640, 381});
  EXPECT_EQ(model.Choice(), (ZoomChoice{50, true}));
  model.ZoomIn();  // a zoom by hand ends fitting
  EXPECT_EQ(model.Choice(), (ZoomChoice{100, false}));
  for (int i = 0; i < 20; ++i) model.ZoomIn();
  EXPECT_EQ(model.Percent(), 400);
  model.ZoomOut();
  EXPECT_EQ(model.Percent(), 375);
  model.SetFit(true, fullHd);
  model.ActualSize();
  EXPECT_EQ(model.Choice(), (ZoomChoice{100, false}));
  model.Restore({300, true}, {1280, 781});  // a kept fit recomputes the zoom
  EXPECT_EQ(model.Choice(), (ZoomChoice{125, true}));
}

// "Pagina intera": two arrangements of the same controls around a page-tall
// frame, the controls below (kPageAbove) or beside it (kPageBeside).
constexpr QSize kPageAbove(792, 1214);
constexpr QSize kPageBeside(1529, 974);

TEST(ZoomModelTest, WholePageTakesTheArrangementThatShowsThePageLarger) {
  struct Case {
    QSize room;
    ZoomView view;
    int percent;
  };
  const Case cases[] = {
      {{1920, 1061}, ZoomView::PageBeside, 108},  // 1651 x 1052: the height fills the room
      {{1529, 974}, ZoomView::PageBeside, 100},   // exactly the beside layout
      {{1528, 974}, ZoomView::PageBeside, 99},    // one column short
      {{1080, 1861}, ZoomView::PageAbove, 136},   // a portrait screen: 1077 x 1651, the width fills it
      {{792, 1214}, ZoomView::PageAbove, 100},    // exactly the layout below
      {{800, 600}, ZoomView::PageBeside, 52},     // 795 x 506
      {{90, 60}, ZoomView::PageAbove, 10},        // nothing fits: the smallest zoom
      {{9000, 9000}, ZoomView::PageAbove, 400},   // never above 400 %; a tie keeps the controls below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.room.width() << " x " << c.room.height());
    ZoomModel model(kLayout, kPageAbove, kPageBeside);
    model.SetWholePage(true, c.room);
    EXPECT_EQ(model.View(), c.view);
    EXPECT_EQ(model.Percent(), c.percent);
    EXPECT_TRUE(model.WholePage());
    EXPECT_FALSE(model.Fit());
  }
  // At every window size the whole layout is in the room, and 1 % more is not.
  for (int w = 300; w <= 2600; w += 37) {
    for (int h = 200; h <= 1600; h += 29) {
      ZoomModel model(kLayout, kPageAbove, kPageBeside);
      model.SetWholePage(true, {w, h});
      const int percent = model.Percent();
      if (percent == ZoomModel::kMinWholePagePercent || percent == ZoomModel::kMaxPercent) continue;
      const QSize zoomed = ZoomScale(percent).Zoomed(model.Layout());
      ASSERT_TRUE(zoomed.width() <= w && zoomed.height() <= h) << w << " x " << h << " at " << percent;
      for (const ZoomView view : {ZoomView::PageAbove, ZoomView::PageBeside}) {
        const QSize next = ZoomScale(percent + 1).Zoomed(model.LayoutOf(view));
        ASSERT_FALSE(next.width() <= w && next.height() <= h) << w << " x " << h << " at " << percent;
      }
    }
  }
}

TEST(ZoomModelTest, WholePageFollowsTheWindowUntilAnotherCommand) {
  ZoomModel model(kLayout, kPageAbove, kPageBeside);
  model.Restore({100, true}, {1920, 1061});
  model.SetWholePage(true, {1920, 1061});
  EXPECT_EQ(model.Choice(), (ZoomChoice{108, false, true}));
  model.RoomChanged({1080, 1861});  // the window turned to portrait
  EXPECT_EQ(model.View(), ZoomView::PageAbove);
  EXPECT_EQ(model.Percent(), 136);
  model.ActualSize();  // Ctrl+0: the designed layout at 100 %
  EXPECT_EQ(model.Choice(), (ZoomChoice{100, false, false}));
  EXPECT_EQ(model.Layout(), kLayout);
  model.SetWholePage(true, {800, 600});
  model.ZoomIn();  // from 52 % to the first step
  EXPECT_EQ(model.Choice(), (ZoomChoice{100, false, false}));
  model.SetWholePage(true, {800, 600});
  model.SetFit(true, {1920, 1061});
  EXPECT_EQ(model.Choice(), (ZoomChoice{200, true, false}));
  model.SetWholePage(true, {800, 600});
  model.SetWholePage(false, {800, 600});  // unticked: the designed layout at the nearest step
  EXPECT_EQ(model.Choice(), (ZoomChoice{100, false, false}));
  // A kept choice brings the whole page back, fitted to the window it meets.
  model.Restore({108, false, true}, {1529, 974});
  EXPECT_EQ(model.Choice(), (ZoomChoice{100, false, true}));
  EXPECT_EQ(model.View(), ZoomView::PageBeside);
}

TEST(ZoomModelTest, ZoomOptionTakesOnlySteps) {
  const auto parse = [](QStringList args) {
    QCommandLineParser parser;
    args.prepend(QStringLiteral("pentara"));
    return ParseOptions(parser, args);
  };
  const Result<Options> given = parse({"--zoom", "200", "song.tvm"});
  ASSERT_TRUE(given);
  EXPECT_EQ(given.value().zoomPercent, 200);
  EXPECT_EQ(given.value().score, "song.tvm");
  ASSERT_TRUE(parse({}));
  EXPECT_EQ(parse({}).value().zoomPercent, 0);
  for (const char* bad : {"130", "75", "425", "abc", ""}) {
    const Result<Options> refused = parse({"--zoom", bad});
    ASSERT_FALSE(refused) << bad;
    EXPECT_EQ(refused.code(), kExitUsage) << bad;
    EXPECT_TRUE(refused.reason().contains("--zoom")) << bad;
  }
}

}  // namespace
}  // namespace pentara::testing
