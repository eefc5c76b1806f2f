// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture read and written one pixel at a time: a read outside gives -1, a write
// outside is ignored. Colours are 24-bit RGB values (0xRRGGBB).
#include <QImage>

namespace pentara {

// Pixel (x, y) of a picture as 24-bit RGB, or -1 outside it.
inline int PicturePoint(const QImage& picture, int x, int y) {
  if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return -1;
  return static_cast<int>(picture.pixel(x, y) & 0xFFFFFFu);
}

class PixelLayer {
 public:
  // A fresh layer of the given size filled with white paper.
  void Reset(int width, int height);
  // Replaces everything drawn: white paper with the picture at the top-left.
  void LoadPicture(const QImage& picture);
  // Takes an RGB32 picture as the layer, sharing its pixels until the first write.
  void Adopt(const QImage& picture);

  int Point(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
    return static_cast<int>(bits_[static_cast<qsizetype>(y) * stride_ + x] & 0xFFFFFFu);
  }
  // Sets a pixel; outside the layer, or for the colour -1, nothing changes.
  void PSet(int x, int y, int color) {
    if (color < 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (mayBeShared_) Detach();
    bits_[static_cast<qsizetype>(y) * stride_ + x] = 0xFF000000u | static_cast<QRgb>(color);
  }

  // The layer's picture. A copy taken from it keeps the pixels of this moment.
  const QImage& Image() const {
    mayBeShared_ = true;
    return image_;
  }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  // Takes the pixels for writing (copies them first if a copy of Image() shares them).
  void Detach();

  QImage image_;  // Format_RGB32
  // Cached geometry, so that a pixel access is a bounds test and an index.
  QRgb* bits_ = nullptr;
  qsizetype stride_ = 0;  // in pixels
  int width_ = 0;
  int height_ = 0;
  mutable bool mayBeShared_ = false;
};

}  // namespace pentara
