// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures built into the main window: the committed files and what
// LoadBuiltinPictures makes of them.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "PictureChecks.h"
#include "qtplatform/BuiltinPictureLoader.h"

namespace pentara::testing {
namespace {

TEST(BuiltinSharp, StrokesAndBarsExactly) {
  const QImage sharp = BuiltinPicture("Sharp.png");
  ASSERT_EQ(sharp.size(), QSize(11, 15));
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 11; ++x) {
      const bool stroke = (x == 3 || x == 7) && y >= 1 && y <= 13;
      const bool bar = (y == 3 || y == 4 || y == 9 || y == 10) && x >= 1 && x <= 9;
      if (stroke || bar)
        EXPECT_TRUE(IsBlack(sharp, x, y)) << "(" << x << "," << y << ")";
      else
        EXPECT_TRUE(IsWhite(sharp, x, y)) << "(" << x << "," << y << ")";
    }
  }
}

TEST(BuiltinNoteGlyph, QuarterWithStemInColumnSevenAndHeadBelow) {
  const QImage g = BuiltinPicture("NoteGlyph.png");
  ASSERT_EQ(g.size(), QSize(10, 24));
  for (int y = 0; y <= 17; ++y) {
    for (int x = 0; x < 10; ++x) {
      if (x == 7)
        EXPECT_TRUE(IsBlack(g, x, y)) << "stem row " << y;
      else
        EXPECT_TRUE(IsWhite(g, x, y)) << "(" << x << "," << y << ")";
    }
  }
  for (int y = 18; y <= 23; ++y) {
    EXPECT_TRUE(IsWhite(g, 0, y));
    EXPECT_TRUE(IsWhite(g, 9, y));
    EXPECT_TRUE(AnyDark(g, 1, 8, y, y)) << "head row " << y;
  }
  EXPECT_EQ(g, DataPicture("Nota-d-03.bmp"));
  EXPECT_EQ(BuiltinPicture("RestGlyph.png"), DataPicture("Pausa-03.bmp"));
}

// Each stem-up glyph file is its selector icon without the icon's blank right
// columns; the quarter's 10 columns are the built-in note glyph.
TEST(BuiltinNoteSelectors, IconsMatchTheStemUpGlyphFiles) {
  const char* files[] = {"Nota-d-01.bmp", "Nota-d-02.bmp", "Nota-d-03.bmp", "Nota-d-04.bmp", "Nota-d-05.bmp"};
  for (int d = 0; d < 5; ++d) {
    SCOPED_TRACE(d);
    const QImage icon = BuiltinPicture(qPrintable(QStringLiteral("NoteSelector%1.png").arg(d)));
    const QImage glyph = DataPicture(files[d]);
    ASSERT_EQ(icon.size(), QSize(15, 24));
    ASSERT_FALSE(glyph.isNull());
    EXPECT_TRUE(SamePixelsAt(icon, glyph, 0, 0));
    EXPECT_FALSE(AnyDark(icon, glyph.width(), 14, 0, 23));
    // Stem in column 7 above the head, except on the whole note.
    for (int y = 0; y <= 17; ++y) EXPECT_EQ(IsBlack(icon, 7, y), d != 4) << "row " << y;
    // Flags only on the eighth and the sixteenth, within columns 8..13.
    EXPECT_EQ(AnyDark(icon, 8, 13, 0, 17), d <= 1);
    EXPECT_FALSE(AnyDark(icon, 0, 6, 0, 17));
    // Head in rows 18..23, columns 1..8.
    EXPECT_FALSE(AnyDark(icon, 0, 0, 18, 23));
    EXPECT_FALSE(AnyDark(icon, 9, 14, 18, 23));
    for (int y = 18; y <= 23; ++y) EXPECT_TRUE(AnyDark(icon, 1, 8, y, y)) << "head row " << y;
  }
}

TEST(BuiltinStaff, SameAsTheDataFilePixelForPixel) {
  const QImage gif = DataPicture("Rigo-01.gif");
  ASSERT_FALSE(gif.isNull());
  EXPECT_EQ(BuiltinPicture("Staff.png"), gif);
}

TEST(LoadBuiltinPictures, EveryPictureFromTheResourcesInRgb32) {
  const BuiltinPictures p = LoadBuiltinPictures();
  EXPECT_TRUE(BuiltinPicturesComplete(p));

  struct Case {
    const char* name;
    const QImage& image;
    QSize size;
  };
  const Case cases[] = {
      {"staff", p.StaffPage, {738, 950}},
      {"note glyph", p.Glyphs.NoteGlyph, {10, 24}},
      {"sharp", p.Glyphs.SharpGlyph, {11, 15}},
      {"rest glyph", p.Glyphs.RestGlyph, {10, 19}},
      {"sixteenth icon", p.NoteSelectors[0], {15, 24}},
      {"whole note icon", p.NoteSelectors[4], {15, 24}},
      {"sixteenth rest icon", p.RestSelectors[0], {10, 19}},
      {"half rest icon", p.RestSelectors[3], {10, 20}},
      {"whole rest icon", p.RestSelectors[4], {10, 19}},
      {"window icon", p.WindowIcon, {32, 32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.image.isNull());
    EXPECT_EQ(c.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(c.image.size(), c.size);
  }
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(p.NoteSelectors[static_cast<size_t>(i)].isNull()) << i;
    EXPECT_FALSE(p.RestSelectors[static_cast<size_t>(i)].isNull()) << i;
  }
  // Layer 0 must equal the page the drawing layers load from the data folder.
  EXPECT_EQ(p.StaffPage, DataPicture("Rigo-01.gif"));
  EXPECT_EQ(p.Glyphs.NoteGlyph, DataPicture("Nota-d-03.bmp"));
  EXPECT_EQ(p.Glyphs.RestGlyph, DataPicture("Pausa-03.bmp"));
}

}  // namespace
}  // namespace pentara::testing
