// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the data folder, checked against the geometry that the layout
// offsets are measured against.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <ostream>
#include <string>

#include "PictureChecks.h"

namespace pentara::testing {
namespace {

bool IsStaffLineRow(int y) {
  for (int k = 0; k < 12; ++k) {
    for (int j = 0; j < 5; ++j) {
      if (y == 38 + 72 * k + 6 * j) return true;
    }
  }
  return false;
}

// Bounding box of the pixels that are not white inside `area`.
QRect MarkedBox(const QImage& image, const QRect& area) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (!IsWhite(image, x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// Bits per pixel from the header of a BMP file.
int BmpBitsPerPixel(const char* name) {
  QFile file(QStringLiteral(PENTARA_DATA_DIR "/") + name);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray header = file.read(30);
  if (header.size() < 30 || !header.startsWith("BM")) return -1;
  return static_cast<unsigned char>(header[28]) | (static_cast<unsigned char>(header[29]) << 8);
}

TEST(StaffPicture, BlackLinesOnWhitePaperWithClefAndLabelInTheirBoxes) {
  const QImage page = DataPicture("Rigo-01.gif");
  ASSERT_FALSE(page.isNull());
  ASSERT_EQ(page.size(), QSize(738, 950));
  EXPECT_TRUE(IsWhite(page, 10, 10));

  const QRect clef(QPoint(5, 29), QPoint(19, 71));
  const QRect label(QPoint(338, 925), QPoint(357, 934));
  std::string wrong;
  int wrongCount = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const bool line = IsStaffLineRow(y) && x >= 4 && x <= 720;
      bool ok;
      if (line)
        ok = IsBlack(page, x, y);
      else if (clef.contains(x, y) || label.contains(x, y))
        ok = true;
      else
        ok = IsWhite(page, x, y);
      if (!ok && ++wrongCount <= 5) {
        wrong += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
      }
    }
  }
  EXPECT_EQ(wrongCount, 0) << "pixels off the staff rule:" << wrong;

  // The clef and the label fill their boxes; the clef is drawn in black and greys.
  EXPECT_EQ(MarkedBox(page, clef), clef);
  EXPECT_EQ(MarkedBox(page, label), label);
  EXPECT_TRUE(AllGrey(page));
}

struct NoteCase {
  const char* file;
  bool stemUp;
  int flags;  // 0, 1 (eighth) or 2 (sixteenth)
  bool open;  // half and whole
  bool stem;  // all but the whole
};

void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.file; }

class NoteGlyphFile : public ::testing::TestWithParam<NoteCase> {};

TEST_P(NoteGlyphFile, HeadOnThePitchRowStemAndFlags) {
  const NoteCase c = GetParam();
  const QImage g = DataPicture(c.file);
  ASSERT_FALSE(g.isNull());
  EXPECT_EQ(BmpBitsPerPixel(c.file), 24);
  ASSERT_EQ(g.height(), 24);
  // Wide enough for the flags, narrower than the 18 px step to the next glyph.
  EXPECT_GE(g.width(), 10);
  EXPECT_LE(g.width(), 15);
  EXPECT_TRUE(AllGrey(g));

  const int pitchRow = c.stemUp ? 21 : 3;
  const int headTop = c.stemUp ? 18 : 0;
  const int headBottom = headTop + 5;
  const int stemColumn = c.stemUp ? 7 : 1;

  EXPECT_TRUE(AnyDark(g, 1, 8, pitchRow, pitchRow));

  // Columns 2..5 hold nothing but the head near it (stem-down flags hang at the
  // bottom, from row 9), so their dark rows are exactly the head rows.
  const int lastRowSeen = c.stemUp ? 23 : 8;
  int first = -1, last = -1;
  for (int y = 0; y <= lastRowSeen; ++y) {
    if (AnyDark(g, 2, 5, y, y)) {
      if (first < 0) first = y;
      last = y;
    }
  }
  EXPECT_EQ(first, headTop);
  EXPECT_EQ(last, headBottom);

  // Open heads show paper between their sides on the pitch row.
  bool gap = false;
  for (int x = 2; x <= 7; ++x) {
    gap = gap || (!IsDark(g, x, pitchRow) && AnyDark(g, 1, x - 1, pitchRow, pitchRow) &&
                  AnyDark(g, x + 1, 8, pitchRow, pitchRow));
  }
  EXPECT_EQ(gap, c.open);

  const int restTop = c.stemUp ? 0 : 6;
  const int restBottom = c.stemUp ? 17 : 23;
  if (c.stem) {
    for (int y = restTop; y <= restBottom; ++y) EXPECT_TRUE(IsBlack(g, stemColumn, y)) << "stem row " << y;
  } else {
    EXPECT_FALSE(AnyDark(g, 0, g.width() - 1, restTop, restBottom));
  }

  // Each flag crosses the column three to the right of the stem once.
  int flagRuns = 0;
  bool inRun = false;
  for (int y = restTop; y <= restBottom; ++y) {
    const bool dark = IsDark(g, stemColumn + 3, y);
    if (dark && !inRun) ++flagRuns;
    inRun = dark;
  }
  EXPECT_EQ(flagRuns, c.flags);
}

INSTANTIATE_TEST_SUITE_P(
    AllValues, NoteGlyphFile,
    ::testing::Values(NoteCase{"Nota-d-01.bmp", true, 2, false, true}, NoteCase{"Nota-d-02.bmp", true, 1, false, true},
                      NoteCase{"Nota-d-03.bmp", true, 0, false, true}, NoteCase{"Nota-d-04.bmp", true, 0, true, true},
                      NoteCase{"Nota-d-05.bmp", true, 0, true, false}, NoteCase{"Nota-c-01.bmp", false, 2, false, true},
                      NoteCase{"Nota-c-02.bmp", false, 1, false, true},
                      NoteCase{"Nota-c-03.bmp", false, 0, false, true}, NoteCase{"Nota-c-04.bmp", false, 0, true, true},
                      NoteCase{"Nota-c-05.bmp", false, 0, true, false}),
    [](const ::testing::TestParamInfo<NoteCase>& c) {
      std::string name = c.param.file;
      return name.substr(0, name.find('.')).erase(4, 1).erase(5, 1);
    });

struct RestCase {
  const char* file;
  const char* selectorIcon;
  int width;
  int height;
};

void PrintTo(const RestCase& c, std::ostream* os) { *os << c.file; }

class RestGlyphFile : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestGlyphFile, SizeAndSameFigureAsItsSelector) {
  const RestCase c = GetParam();
  const QImage g = DataPicture(c.file);
  ASSERT_FALSE(g.isNull());
  EXPECT_EQ(BmpBitsPerPixel(c.file), 24);
  EXPECT_EQ(g.size(), QSize(c.width, c.height));
  EXPECT_TRUE(AllGrey(g));
  EXPECT_TRUE(AnyDark(g, 0, g.width() - 1, 0, g.height() - 1));
  EXPECT_EQ(g, BuiltinPicture(c.selectorIcon));
}

INSTANTIATE_TEST_SUITE_P(AllValues, RestGlyphFile,
                         ::testing::Values(RestCase{"Pausa-01.bmp", "RestSelector4.png", 10, 19},
                                           RestCase{"Pausa-02.bmp", "RestSelector3.png", 10, 20},
                                           RestCase{"Pausa-03.bmp", "RestSelector2.png", 10, 19},
                                           RestCase{"Pausa-04.bmp", "RestSelector1.png", 10, 19},
                                           RestCase{"Pausa-05.bmp", "RestSelector0.png", 10, 19}),
                         [](const ::testing::TestParamInfo<RestCase>& c) {
                           std::string name = c.param.file;
                           return name.substr(0, name.find('.')).erase(5, 1);
                         });

// The half rest stands on the middle line and the whole rest hangs from the
// second line only if their bar and block rows are exactly these.
TEST(RestGlyphFile, HalfAndWholeRestBarsAndBlocks) {
  struct Case {
    const char* file;
    int barRow;
    int blockTop;
  };
  for (const Case c : {Case{"Pausa-02.bmp", 10, 7}, Case{"Pausa-01.bmp", 7, 8}}) {
    SCOPED_TRACE(c.file);
    const QImage g = DataPicture(c.file);
    ASSERT_FALSE(g.isNull());
    for (int y = 0; y < g.height(); ++y) {
      for (int x = 0; x < g.width(); ++x) {
        const bool inBlock = y >= c.blockTop && y <= c.blockTop + 2 && x >= 1 && x <= 8;
        const bool black = y == c.barRow || inBlock;
        EXPECT_EQ(IsBlack(g, x, y), black) << "(" << x << "," << y << ")";
        if (!black) {
          EXPECT_TRUE(IsWhite(g, x, y)) << "(" << x << "," << y << ")";
        }
      }
    }
  }
}

TEST(RestGlyphFile, QuarterRestReachesFromTopRowToBottomRow) {
  const QImage g = DataPicture("Pausa-03.bmp");
  ASSERT_EQ(g.size(), QSize(10, 19));
  EXPECT_TRUE(AnyDark(g, 0, 9, 0, 0));
  EXPECT_TRUE(AnyDark(g, 0, 9, 18, 18));
}

}  // namespace
}  // namespace pentara::testing
