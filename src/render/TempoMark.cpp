// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/TempoMark.h"

#include <cmath>

namespace pentara {

QString TempoMarkText(double perMinute, bool dotted) {
  // Two decimals at most, trailing zeros dropped; a point whatever the locale,
  // so that the page is the same on every machine.
  QString number = QString::number(std::round(perMinute * 100.0) / 100.0, 'f', 2);
  while (number.endsWith(u'0')) number.chop(1);
  if (number.endsWith(u'.')) number.chop(1);
  return QString(QChar(0x2669)) + (dotted ? QStringLiteral(". = ") : QStringLiteral(" = ")) + number;
}

void DrawTempoMark(QImage& picture, const PictureFont& font, double perMinute, bool dotted, int bandTop) {
  font.Stamp(picture, TempoMarkText(perMinute, dotted), kTempoMarkLeft, bandTop - kTempoMarkRise, 1);
}

}  // namespace pentara
