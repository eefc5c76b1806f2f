// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "render/PageText.h"

namespace pentara {
namespace {

// Scans with EXPECT rather than ASSERT, so a stray grey or half-transparent pixel, as smoothing
// would leave, is reported while the count of opaque pixels still runs to the end.
int BlackPixels(const QImage& picture) {
  int n = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = picture.pixel(x, y);
      EXPECT_TRUE(qAlpha(p) == 0 || p == qRgba(0, 0, 0, 255)) << "a pixel neither black nor clear";
      n += qAlpha(p) == 255;
    }
  }
  return n;
}

TEST(PageText, TextIsBlackPixelsOnlyAndTheSameEveryTime) {
  const Result<PageTextFont> font = PageTextFont::Load();
  // Stops the test here if loading failed, because every later line calls font.value().
  ASSERT_TRUE(font.ok()) << font.reason().toStdString();
  const QImage chord = font.value().Picture(QStringLiteral("F#m7/C#"), 13);
  ASSERT_FALSE(chord.isNull());
  // A lower bound, not an exact count: it shows that glyphs were really drawn, since a fully clear
  // picture would count 0.
  EXPECT_GT(BlackPixels(chord), 40);
  EXPECT_EQ(chord, font.value().Picture(QStringLiteral("F#m7/C#"), 13));
  // Width must agree with the picture actually drawn for the same text and size.
  EXPECT_EQ(chord.width(), font.value().Width(QStringLiteral("F#m7/C#"), 13));
  // Accented lyrics and the chord signs are in the font.
  const QImage lyric = font.value().Picture(QString::fromUtf8("perché ♭ ø"), 13);
  EXPECT_GT(BlackPixels(lyric), 30);
  EXPECT_GT(font.value().Width(QStringLiteral("la la la"), 13), font.value().Width(QStringLiteral("la"), 13));
  EXPECT_TRUE(font.value().Picture(QString(), 13).isNull());
}

}  // namespace
}  // namespace pentara
