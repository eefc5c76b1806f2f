// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text on the page (chord symbols, lyrics): DejaVu Sans, built into the program,
// drawn at a fixed pixel size without hinting and without smoothing, as black
// pixels on a transparent picture. The same text gives the same pixels on every
// machine, like the glyph pictures.
#include <QImage>
#include <QString>

#include "model/Result.h"

namespace pentara {

class PageTextFont {
 public:
  // The font built into the program (resource :/fonts/DejaVuSans.ttf); needs a
  // running QGuiApplication.
  static Result<PageTextFont> Load();

  // The text as a picture just high enough for the font's ascent and descent,
  // its width the text's advance; an empty text gives a null picture.
  QImage Picture(const QString& text, int pixelSize) const;
  int Width(const QString& text, int pixelSize) const;

 private:
  explicit PageTextFont(QString family) : family_(std::move(family)) {}
  QString family_;
};

}  // namespace pentara
