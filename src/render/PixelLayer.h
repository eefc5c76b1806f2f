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

  int Point(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return -1;
    return static_cast<int>(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] & 0xFFFFFFu);
  }
  // Sets a pixel; outside the layer, or for the colour -1, nothing changes.
  void PSet(int x, int y, int color) {
    if (color < 0 || x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = 0xFF000000u | static_cast<QRgb>(color);
  }

  const QImage& Image() const { return image_; }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }

 private:
  QImage image_;  // Format_RGB32
};

}  // namespace pentara
