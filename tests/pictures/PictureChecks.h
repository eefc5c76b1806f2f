// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the committed pictures and looking at their pixels.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>

#include "support/TestPictures.h"

namespace pentara::testing {

// Outside the picture everything counts as paper.
inline bool IsWhite(const QImage& image, int x, int y) {
  return !image.valid(x, y) || (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
}

inline bool IsBlack(const QImage& image, int x, int y) {
  return image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) == 0;
}

// Black or a grey edge pixel dark enough to be part of the figure.
inline bool IsDark(const QImage& image, int x, int y) { return image.valid(x, y) && qGray(image.pixel(x, y)) <= 136; }

inline bool AnyDark(const QImage& image, int x0, int x1, int y0, int y1) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (IsDark(image, x, y)) return true;
    }
  }
  return false;
}

// Every pixel grey (R = G = B): black figures on white paper.
inline bool AllGrey(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c)) return false;
    }
  }
  return true;
}

// Pixels of `part` equal `whole` at (x, y).
inline bool SamePixelsAt(const QImage& whole, const QImage& part, int x0, int y0) {
  for (int y = 0; y < part.height(); ++y) {
    for (int x = 0; x < part.width(); ++x) {
      if (whole.pixel(x0 + x, y0 + y) != part.pixel(x, y)) return false;
    }
  }
  return true;
}

}  // namespace pentara::testing
