#include "render/PixelLayer.h"

#include <algorithm>
#include <cstring>

namespace pentara {

void PixelLayer::Reset(int width, int height) {
  if (width <= 0 || height <= 0) {
    image_ = QImage();
    return;
  }
  if (image_.width() != width || image_.height() != height ||
      image_.format() != QImage::Format_RGB32) {
    image_ = QImage(width, height, QImage::Format_RGB32);
  }
  image_.fill(0xFFFFFFFFu);
}

void PixelLayer::LoadPicture(const QImage& picture) {
  if (image_.isNull()) return;
  const QImage source = picture.format() == QImage::Format_RGB32
                            ? picture
                            : picture.convertToFormat(QImage::Format_RGB32);
  const int rows = std::min(source.height(), image_.height());
  const int columns = std::min(source.width(), image_.width());
  const size_t rowBytes = static_cast<size_t>(image_.width()) * sizeof(QRgb);
  for (int y = 0; y < rows; ++y) {
    QRgb* dst = reinterpret_cast<QRgb*>(image_.scanLine(y));
    const QRgb* src = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    std::memcpy(dst, src, static_cast<size_t>(columns) * sizeof(QRgb));
    std::fill(dst + columns, dst + image_.width(), 0xFFFFFFFFu);
  }
  // Paper below the picture.
  for (int y = std::max(rows, 0); y < image_.height(); ++y) {
    std::memset(image_.scanLine(y), 0xFF, rowBytes);
  }
}

}  // namespace pentara
