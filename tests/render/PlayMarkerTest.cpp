// SPDX-License-Identifier: GPL-3.0-or-later
// The green playback marker: its column and rows on the visible layer, the scroll
// to the event's band, and the wipe from the marker-free layer.
#include <gtest/gtest.h>

#include "RenderTestRig.h"
#include "render/PlayMarker.h"

namespace pentara::testing {
namespace {

struct MarkerCase {
  int16_t eventX, lineTop, sharp, glyph;
  int column, scroll;
};

class Marker : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(Marker, DrawnOnTheVisibleLayerOnlyAndWipedAgain) {
  const MarkerCase c = GetParam();
  PageRig rig;
  rig.EnterNote(2);  // something drawn on both layers near the marker
  const QImage page = rig.L(3);
  ScoreEvent e;
  e.EventX = c.eventX;
  e.EventLineTop = c.lineTop;
  e.EventSharp = c.sharp;
  e.EventGlyph = c.glyph;
  rig.page.SetScrollValue(0);
  rig.pixelNotices = 0;

  DrawPlayMarker(rig.page, e);
  EXPECT_EQ(rig.page.ScrollValue(), c.scroll);
  EXPECT_EQ(rig.pixelNotices, 1);
  EXPECT_EQ(rig.L(1), page);  // layer 1 never carries the marker
  // Exactly the column c.column, rows lineTop - 15 .. lineTop + 60, is green.
  QImage expected = page;
  for (int y = c.lineTop - 15; y <= c.lineTop + 60; ++y) expected.setPixel(c.column, y, 0xFF008000);
  EXPECT_EQ(rig.L(3), expected);

  ErasePlayMarker(rig.page, e);
  EXPECT_EQ(rig.L(3), rig.L(1));
  EXPECT_EQ(rig.L(3), page);
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, Marker,
                         ::testing::Values(MarkerCase{58, 35, 0, 2, 61, -15}, MarkerCase{40, 107, 1, 2, 54, -87},
                                           MarkerCase{40, 107, 1, 7, 56, -87}));

}  // namespace
}  // namespace pentara::testing
