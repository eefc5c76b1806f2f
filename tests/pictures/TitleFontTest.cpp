// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in picture font of the title: in the resources, and with a glyph for
// every letter of Latin-1, each accented letter unlike its plain one.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "PictureChecks.h"
#include "render/PictureFont.h"

namespace pentara::testing {
namespace {

QImage Written(const PictureFont& font, const QString& text) {
  QImage page(40, 40, QImage::Format_RGB32);
  page.fill(0xFFFFFFFF);
  font.Stamp(page, text, 2, 2, 1);
  return page;
}

TEST(BuiltinTitleFont, CoversTheLettersOfLatin1) {
  const QImage resource(QStringLiteral(":/builtin/TitleFont.png"));
  ASSERT_FALSE(resource.isNull());
  EXPECT_EQ(resource.convertToFormat(QImage::Format_RGB32), BuiltinPicture("TitleFont.png"));
  Result<PictureFont> loaded = PictureFont::FromPicture(resource);
  ASSERT_TRUE(loaded) << loaded.reason().toStdString();
  const PictureFont& font = loaded.value();

  QString letters = QStringLiteral("0123456789 .,;:!?'\"()-&/«»°");
  for (char16_t c = 0x20; c <= 0xFF; ++c) {
    if (QChar(c).isLetter()) letters += QChar(c);
  }
  EXPECT_EQ(font.Writable(letters), letters);
  EXPECT_EQ(font.Writable(QStringLiteral("♩ = 120")), QStringLiteral("\x7F = 120"));
  EXPECT_EQ(font.Writable(QStringLiteral("Là ci darem la mano — Perché? Così è")),
            QStringLiteral("Là ci darem la mano - Perché? Così è"));

  // Each accented letter is its plain letter with a mark: different pixels.
  for (const QChar c : letters) {
    const QString base = QString(c).normalized(QString::NormalizationForm_D).left(1);
    if (base == QString(c)) continue;
    EXPECT_NE(Written(font, c), Written(font, base)) << QString(c).toStdString();
  }
  EXPECT_NE(Written(font, "i"), Written(font, "l"));
}

}  // namespace
}  // namespace pentara::testing
