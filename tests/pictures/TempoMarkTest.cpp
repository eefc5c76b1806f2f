// SPDX-License-Identifier: GPL-3.0-or-later
// The metronome mark of a score that states its tempo, on the built-in staff
// picture with the built-in font: over the clef of the first staff of page 1,
// below the title when there is one, and nowhere on a score at the default tempo.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>

#include "render/PictureFont.h"
#include "render/StaffHeader.h"
#include "render/TempoMark.h"
#include "support/TestPictures.h"

namespace pentara::testing {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

QImage Decorated(const ScoreProperties& properties, bool firstPage = true) {
  QImage picture = BuiltinPicture("Staff.png").convertToFormat(QImage::Format_RGB32);
  DecorateStaffPicture(picture, firstPage, HeaderOf(properties), GlyphBuffers{});
  return picture;
}

// The smallest rectangle holding every pixel where the pictures differ.
QRect Differences(const QImage& a, const QImage& b) {
  QRect box;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(TempoMark, WritesTheQuarterNoteAndTheTempo) {
  const struct {
    double bpm;
    const char* number;
  } cases[] = {{120, "120"}, {84.5, "84.5"}, {60.25, "60.25"}, {72.004, "72"}, {300, "300"}, {30, "30"}};
  for (const auto& c : cases) {
    EXPECT_EQ(TempoMarkText(c.bpm), QString(QChar(0x2669)) + " = " + c.number) << c.bpm;
  }
  EXPECT_EQ(TempoMarkText(80, true), QString(QChar(0x2669)) + ". = 80");
}

// 6/8, 9/8 and 12/8 count dotted quarters: the same speed in their beat.
TEST(TempoMark, CompoundMetresMarkTheDottedQuarter) {
  Result<PictureFont> loaded = PictureFont::FromPicture(QImage(QStringLiteral(":/builtin/TitleFont.png")));
  ASSERT_TRUE(loaded) << loaded.reason().toStdString();
  const struct {
    Metre metre;
    double tempo;  // quarters a minute
    const char* text;
  } cases[] = {{{6, 8}, 120, ". = 80"},
               {{9, 8}, 120, ". = 80"},
               {{12, 8}, 120, ". = 80"},
               {{3, 8}, 120, " = 120"},
               {{2, 2}, 120, " = 120"},
               // No round figure in dotted quarters: the quarter, as the tempo was stated.
               {{6, 8}, 142, " = 142"},
               // No round figure either way: the beat of the metre.
               {{6, 8}, 100.5, ". = 67"}};
  for (const auto& c : cases) {
    ScoreProperties without;
    without.metre = c.metre;
    ScoreProperties with = without;
    with.tempo = c.tempo;
    const QImage before = Decorated(without);
    QImage expected = before;
    loaded.value().Stamp(expected, QString(QChar(0x2669)) + c.text, 2, 35 - 24, 1);
    EXPECT_EQ(Decorated(with), expected) << c.metre.beats << "/" << c.metre.beatUnit;
  }
}

TEST(TempoMark, StandsOverTheClefOfTheFirstStaffOfPage1) {
  Result<PictureFont> loaded = PictureFont::FromPicture(QImage(QStringLiteral(":/builtin/TitleFont.png")));
  ASSERT_TRUE(loaded) << loaded.reason().toStdString();
  const PictureFont& font = loaded.value();
  const QImage fontPicture = BuiltinPicture("TitleFont.png").convertToFormat(QImage::Format_RGB32);

  ScoreProperties plain;
  plain.metre = {3, 4};
  ScoreProperties titled = plain;
  titled.title = "Inno";
  titled.composer = "Anonimo";
  for (const ScoreProperties& without : {plain, titled}) {
    ScoreProperties with = without;
    with.tempo = 120;
    const QImage before = Decorated(without);
    const QImage after = Decorated(with);
    // The mark's cells end 13 rows above the staff's band top: clear of the
    // clef (from 10 rows above it), of the title and of the first note (x 40).
    const int bandTop = without.title.empty() ? 35 : 107;
    const QRect box = Differences(before, after);
    ASSERT_FALSE(box.isNull()) << without.title;
    EXPECT_GE(box.top(), bandTop - 24);
    EXPECT_LE(box.bottom(), bandTop - 13);
    EXPECT_EQ(box.left(), 2);
    EXPECT_LT(box.right(), 40);
    if (!without.title.empty()) {
      EXPECT_GT(box.top(), 30 + 24 + 12) << "below the composer";
    }

    // Exactly the font's "♩ = 120" there, its first glyph the font's quarter note.
    QImage expected = before;
    QImage text(before.width(), 12, QImage::Format_RGB32);
    text.fill(kWhite);
    font.Stamp(text, TempoMarkText(120), 2, 0, 1);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < text.width(); ++x)
        if (text.pixel(x, y) != kWhite) expected.setPixel(x, bandTop - 24 + y, text.pixel(x, y));
    EXPECT_EQ(after, expected) << without.title;
    const int noteCellX = 15 * 6, noteCellY = 5 * 12;  // the cell of 0x7F
    bool quarterNote = true;
    for (int y = 0; y < 12; ++y) {
      int cellInk = 0, pageInk = 0;
      for (int x = 0; x < 6; ++x) cellInk += qGray(fontPicture.pixel(noteCellX + x, noteCellY + y)) < 128;
      for (int x = 2; x < 8; ++x) pageInk += after.pixel(x, bandTop - 24 + y) != before.pixel(x, bandTop - 24 + y);
      quarterNote = quarterNote && cellInk == pageInk;
    }
    EXPECT_TRUE(quarterNote) << without.title;
    // Other pages have no mark.
    EXPECT_EQ(Decorated(with, false), Decorated(without, false));
  }
  // The default tempo is no stated tempo: the page is as it always was.
  ScoreProperties stated = plain;
  stated.tempo = kDefaultQuarterBpm;
  EXPECT_EQ(Decorated(stated), Decorated(plain));
}

}  // namespace
}  // namespace pentara::testing
