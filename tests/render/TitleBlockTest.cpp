// SPDX-License-Identifier: GPL-3.0-or-later
// Text from a picture font, and the title and composer of page 1, against a
// small font picture made here: a few glyphs of plain blocks whose pixels are
// easy to predict.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "render/PictureFont.h"
#include "render/TitleBlock.h"

namespace pentara {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Fills cell rows y0..y1, columns x0..x1 of the character's cell with ink.
void Ink(QImage& font, char16_t c, int x0, int x1, int y0, int y1) {
  const int cell = c < 0x80 ? c - 0x20 : 96 + c - 0xA0;
  const int left = cell % 16 * 6, top = cell / 16 * 12;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) font.setPixel(left + x, top + y, kBlack);
  }
}

// A: a block 3 wide from column 1, capital height (rows 3..9). i: a stem in
// column 2 with its dot. à: a block 2 wide and an accent. ?: a 2 x 2 block on
// the baseline. Also ' . - and the quarter note in the cell of 0x7F.
QImage TestFontPicture() {
  QImage font(96, 144, QImage::Format_RGB32);
  font.fill(kWhite);
  Ink(font, u'A', 1, 3, 3, 9);
  Ink(font, u'i', 2, 2, 5, 9);
  Ink(font, u'i', 2, 2, 3, 3);
  Ink(font, 0xE0, 0, 1, 5, 9);
  Ink(font, 0xE0, 1, 1, 2, 2);
  Ink(font, u'?', 0, 1, 8, 9);
  Ink(font, u'\'', 2, 2, 3, 4);
  Ink(font, u'.', 2, 2, 9, 9);
  Ink(font, u'-', 1, 3, 6, 6);
  Ink(font, 0x7F, 0, 3, 3, 9);  // the quarter note
  return font;
}

PictureFont TestFont() {
  Result<PictureFont> font = PictureFont::FromPicture(TestFontPicture());
  EXPECT_TRUE(font);
  return font.take();
}

QImage Paper(int w, int h) {
  QImage page(w, h, QImage::Format_RGB32);
  page.fill(kWhite);
  return page;
}

// The picture with black rectangles (x, y, w, h) on white paper.
QImage WithBlocks(int w, int h, std::initializer_list<QRect> blocks) {
  QImage page = Paper(w, h);
  for (const QRect& r : blocks) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      for (int x = r.left(); x <= r.right(); ++x) page.setPixel(x, y, kBlack);
    }
  }
  return page;
}

// Bounds of the ink on a page; empty when there is none.
QRect InkBounds(const QImage& page) {
  QRect bounds;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if ((page.pixel(x, y) & 0xFFFFFF) == 0) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

TEST(PictureFont, RefusesAPictureOfAnotherSize) {
  const Result<PictureFont> font = PictureFont::FromPicture(QImage(90, 144, QImage::Format_RGB32));
  ASSERT_FALSE(font);
  EXPECT_TRUE(font.reason().contains("96 x 144")) << font.reason().toStdString();
  EXPECT_FALSE(PictureFont::FromPicture(QImage()));
}

TEST(PictureFont, SpacesGlyphsByTheirInk) {
  const PictureFont font = TestFont();
  const struct {
    const char16_t* text;
    int scale;
    int width;
  } cases[] = {
      {u"", 1, 0},    {u"A", 1, 3},   {u"Ai", 1, 5},       {u"A i", 1, 9},
      {u"Ai", 2, 10}, {u"AA", 3, 21}, {u"A\u00A0i", 1, 9}, {u"-.", 1, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(font.TextWidth(QString::fromUtf16(c.text), c.scale), c.width) << QString::fromUtf16(c.text).toStdString();
  }
}

TEST(PictureFont, WritesWhatItHasAndTheNearestForTheRest) {
  const PictureFont font = TestFont();
  const struct {
    const char16_t* text;
    const char16_t* written;
  } cases[] = {
      {u"a\u0300", u"\u00E0"},     // a and a combining grave: the à of the font
      {u"\u2019A\u2014", u"'A-"},  // typographic apostrophe and dash
      {u"A\u2026", u"A..."},       // ellipsis
      {u"\u2669 A", u"\u007F A"},  // the quarter note of a tempo mark has its cell
      {u"\u266A A", u"? A"},       // outside Latin-1: a note sign
      {u"\U0001D11E", u"?"},       // one "?" for a character beyond 16 bits
      {u"Ae", u"A?"},              // a Latin-1 letter the picture leaves blank
      {u"A\tA\n", u"AA"},          // control characters
  };
  for (const auto& c : cases) {
    EXPECT_EQ(font.Writable(QString::fromUtf16(c.text)), QString::fromUtf16(c.written))
        << QString::fromUtf16(c.text).toStdString();
  }
}

TEST(PictureFont, StampsEachFontPixelAsAScaledSquare) {
  const PictureFont font = TestFont();
  QImage once = Paper(60, 60);
  font.Stamp(once, "Ai", 10, 20, 1);
  EXPECT_EQ(once, WithBlocks(60, 60, {QRect(10, 23, 3, 7), QRect(14, 25, 1, 5), QRect(14, 23, 1, 1)}));

  QImage twice = Paper(60, 60);
  font.Stamp(twice, "Ai", 10, 20, 2);
  EXPECT_EQ(twice, WithBlocks(60, 60, {QRect(10, 26, 6, 14), QRect(18, 30, 2, 10), QRect(18, 26, 2, 2)}));

  // The same pixels on a page layer; the parts outside the picture are left out.
  PixelLayer layer;
  layer.Reset(60, 60);
  font.Stamp(layer, "Ai", 10, 20, 2);
  EXPECT_EQ(layer.Image(), twice);
  QImage edge = Paper(60, 60);
  font.Stamp(edge, "A", -2, 55, 1);
  EXPECT_EQ(edge, WithBlocks(60, 60, {QRect(0, 58, 1, 2)}));
}

TEST(TitleBlock, CentresTheTitleAndRightAlignsTheComposerBelowIt) {
  const PictureFont font = TestFont();
  const TitleBlockPlace place{10, 189, 5};
  QImage page = Paper(200, 100);
  EXPECT_EQ(DrawTitleBlock(page, font, " Ai ", "A", place), 5 + 24 + 12);
  EXPECT_EQ(TitleBlockHeight(" Ai ", "A"), 24 + 12);
  // Title: 10 columns at scale 2, centred in the 180 columns 10..189. Composer:
  // its ink ends on column 189, on the line below.
  EXPECT_EQ(
      page,
      WithBlocks(200, 100, {QRect(95, 11, 6, 14), QRect(103, 15, 2, 10), QRect(103, 11, 2, 2), QRect(187, 32, 3, 7)}));

  // The same from a score's properties, written in UTF-8.
  ScoreProperties properties;
  properties.title = QStringLiteral(" Ai ").toStdString();
  properties.composer = QStringLiteral("A").toStdString();
  QImage fromProperties = Paper(200, 100);
  EXPECT_EQ(DrawTitleBlock(fromProperties, font, properties, place), 5 + 24 + 12);
  EXPECT_EQ(fromProperties, page);
  EXPECT_EQ(TitleBlockHeight(properties), 24 + 12);

  QImage composerOnly = Paper(200, 100);
  EXPECT_EQ(DrawTitleBlock(composerOnly, font, "  ", "A", place), 5 + 12);
  EXPECT_EQ(InkBounds(composerOnly), QRect(187, 8, 3, 7));
  QImage nothing = Paper(200, 100);
  EXPECT_EQ(DrawTitleBlock(nothing, font, "", " ", place), 5);
  EXPECT_EQ(TitleBlockHeight("", " "), 0);
  EXPECT_EQ(nothing, Paper(200, 100));
}

TEST(TitleBlock, ALongTitleGoesSmallerThenIsCutShort) {
  const PictureFont font = TestFont();
  const TitleBlockPlace place{10, 189, 0};
  // 23 capitals are 182 columns at scale 2: written at scale 1 (91 columns),
  // standing on the title line's baseline.
  QImage smaller = Paper(200, 60);
  DrawTitleBlock(smaller, font, QString(23, u'A'), "", place);
  EXPECT_EQ(InkBounds(smaller), QRect(10 + (180 - 91) / 2, 12 + 3, 91, 7));

  // 60 capitals do not fit even at scale 1: cut short with "...", within the line.
  const QString cut = FitText(font, QString(60, u'A'), 180, 1);
  EXPECT_EQ(cut, QString(43, u'A') + "...");  // 177 columns; one capital more would be 181
  QImage cutShort = Paper(200, 60);
  DrawTitleBlock(cutShort, font, QString(60, u'A'), QString(60, u'A'), place);
  const QRect bounds = InkBounds(cutShort);
  EXPECT_GE(bounds.left(), 10);
  EXPECT_LE(bounds.right(), 189);
  EXPECT_EQ(FitText(font, "AAAA", 2, 1), QString());
}

}  // namespace
}  // namespace pentara
