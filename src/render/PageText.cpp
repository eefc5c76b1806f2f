// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PageText.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

namespace pentara {

namespace {

// Text is measured and drawn with one font setup, built anew at each call from the family name
// that Load obtains by registering the built-in font. Width and Picture both go through this
// helper, so a measured width matches the drawn advance. Font merging is off, so glyphs missing
// from this font are not borrowed from fonts installed on the machine. Picture then forces each
// pixel to opaque black or fully clear.
QFont PageFont(const QString& family, int pixelSize) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(
      static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoSubpixelAntialias | QFont::NoFontMerging));
  font.setKerning(true);
  return font;
}

}  // namespace

Result<PageTextFont> PageTextFont::Load() {
  const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans.ttf"));
  if (id < 0) return Fail(QStringLiteral("the built-in page font (DejaVu Sans) could not be loaded"));
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) return Fail(QStringLiteral("the built-in page font (DejaVu Sans) has no family"));
  return PageTextFont(families.front());
}

int PageTextFont::Width(const QString& text, int pixelSize) const {
  return QFontMetrics(PageFont(family_, pixelSize)).horizontalAdvance(text);
}

QImage PageTextFont::Picture(const QString& text, int pixelSize) const {
  if (text.isEmpty()) return {};
  const QFont font = PageFont(family_, pixelSize);
  const QFontMetrics metrics(font);
  // Text with no advance of its own would give a zero-width, null image that QPainter cannot draw
  // on.
  const int width = std::max(1, metrics.horizontalAdvance(text));
  QImage picture(width, metrics.ascent() + metrics.descent(), QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // drawText takes the baseline, so the ascent as y puts the top of the font's box on row 0.
  painter.drawText(0, metrics.ascent(), text);
  // Painting must finish before the pixels are edited directly through scanLine.
  painter.end();
  // Only fully black or fully clear pixels, whatever the rasterizer left.
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      line[x] = qAlpha(line[x]) >= 128 ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0);
  }
  return picture;
}

}  // namespace pentara
