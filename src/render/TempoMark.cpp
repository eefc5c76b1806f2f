// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/TempoMark.h"

#include <cmath>

namespace pentara {

QString TempoMarkText(double quarterBpm) {
  // Two decimals at most, trailing zeros dropped; a point whatever the locale,
  // so that the page is the same on every machine.
  QString number = QString::number(std::round(quarterBpm * 100.0) / 100.0, 'f', 2);
  while (number.endsWith(u'0')) number.chop(1);
  if (number.endsWith(u'.')) number.chop(1);
  return QString(QChar(0x2669)) + QStringLiteral(" = ") + number;
}

void DrawTempoMark(QImage& picture, const PictureFont& font, double quarterBpm, int bandTop) {
  font.Stamp(picture, TempoMarkText(quarterBpm), kTempoMarkLeft, bandTop - kTempoMarkRise, 1);
}

}  // namespace pentara
