// SPDX-License-Identifier: GPL-3.0-or-later
// The colours that carry meaning on white (the selection, the play marker, the
// chosen selector box) keep a contrast of at least 3:1, the WCAG minimum for
// graphics, and so does the focus frame (the palette's highlight) on the page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "app/Editor.h"
#include "render/PlayMarker.h"
#include "render/SelectionMark.h"

namespace pentara {
namespace {

// WCAG 2 relative luminance of a 0xRRGGBB colour.
double Luminance(QRgb rgb) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ColourContrast, MeaningfulColoursStandOutFromWhite) {
  EXPECT_NEAR(Contrast(0x000000, 0xFFFFFF), 21.0, 1e-9);  // the formula's own extremes
  EXPECT_NEAR(Contrast(0x777777, 0x777777), 1.0, 1e-9);
  const struct {
    const char* what;
    QRgb colour;
  } cases[] = {
      {"selection", static_cast<QRgb>(kSelectionColor)},
      {"play marker", static_cast<QRgb>(kMarkerColor)},
      {"chosen selector", kHighlightColor},
  };
  for (const auto& c : cases) EXPECT_GE(Contrast(c.colour, 0xFFFFFF), 3.0) << c.what;
  const QPalette palette = QApplication::palette();
  EXPECT_GE(Contrast(palette.color(QPalette::Highlight).rgb(), palette.color(QPalette::Base).rgb()), 3.0)
      << "the focus frame on the page";
}

}  // namespace
}  // namespace pentara
