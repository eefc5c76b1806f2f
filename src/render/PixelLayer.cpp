// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PixelLayer.h"

#include <algorithm>
#include <cstring>

namespace pentara {

// A QImage is kept together with a cached raw pointer, a stride counted in pixels and its size,
// which must be refreshed whenever the image is replaced or detached. Adopt shares a picture's
// pixels without copying when the format already fits, and sets mayBeShared_ to mark that. Reset
// and LoadPicture write whole pictures and end up with unshared pixels through this method.
void PixelLayer::Detach() {
  // bits() detaches the image when a copy shares its pixels.
  bits_ = image_.isNull() ? nullptr : reinterpret_cast<QRgb*>(image_.bits());
  stride_ = image_.isNull() ? 0 : image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  width_ = image_.width();
  height_ = image_.height();
  mayBeShared_ = false;
}

void PixelLayer::Adopt(const QImage& picture) {
  image_ = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
  // Reads go through constBits (no copy); the first PSet detaches.
  bits_ = image_.isNull() ? nullptr : const_cast<QRgb*>(reinterpret_cast<const QRgb*>(image_.constBits()));
  stride_ = image_.isNull() ? 0 : image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  width_ = image_.width();
  height_ = image_.height();
  mayBeShared_ = true;
}

void PixelLayer::Reset(int width, int height) {
  if (width <= 0 || height <= 0) {
    image_ = QImage();
  } else {
    // An image of the right size and format is reused; fill overwrites all its pixels.
    if (image_.width() != width || image_.height() != height || image_.format() != QImage::Format_RGB32) {
      image_ = QImage(width, height, QImage::Format_RGB32);
    }
    image_.fill(0xFFFFFFFFu);
  }
  Detach();
}

void PixelLayer::LoadPicture(const QImage& picture) {
  if (image_.isNull()) return;
  // The copying below writes through bits_ directly, so sharing must end first or other holders of
  // these pixels would change too.
  Detach();
  const QImage source =
      picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
  // Only the overlap from the top left corner is copied. A 700-column picture in a 729-column
  // layer leaves columns 700 to 728 to be filled white.
  const int rows = std::min(source.height(), height_);
  const int columns = std::min(source.width(), width_);
  for (int y = 0; y < rows; ++y) {
    QRgb* dst = bits_ + y * stride_;
    const QRgb* src = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    std::memcpy(dst, src, static_cast<size_t>(columns) * sizeof(QRgb));
    std::fill(dst + columns, dst + width_, 0xFFFFFFFFu);
  }
  // Paper below the picture.
  const size_t rowBytes = static_cast<size_t>(width_) * sizeof(QRgb);
  // A null picture has no rows, so the whole layer turns white. Bytes of 0xFF make each pixel
  // opaque white.
  for (int y = std::max(rows, 0); y < height_; ++y) std::memset(bits_ + y * stride_, 0xFF, rowBytes);
}

}  // namespace pentara
