#include "render/PagePrinting.h"

#include <QBuffer>
#include <algorithm>

#include "model/AtomicFileWriter.h"

#include "platform/Platform.h"

namespace pentara {

namespace {

constexpr int kStaffPictureHeight = 950;

// Rows 0..949, or down to the lowest row that is not paper when something was drawn
// below the staff picture (rests and notes on the bands beyond the twelfth staff).
QImage PageExtent(const QImage& layer) {
  int lowest = kStaffPictureHeight - 1;
  for (int y = layer.height() - 1; y >= kStaffPictureHeight; --y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    bool paper = true;
    for (int x = 0; x < layer.width(); ++x) {
      if ((row[x] & 0xFFFFFFu) != 0xFFFFFFu) {
        paper = false;
        break;
      }
    }
    if (!paper) {
      lowest = y;
      break;
    }
  }
  return layer.copy(0, 0, layer.width(), std::min(lowest + 1, layer.height()));
}

}  // namespace

void PrintPage(const StaffPage& page, Platform& platform) {
  if (page.state.PageIndex == kFullPageIndex) return;
  // The visible layer, play marker included when one is showing.
  const Status printed = platform.PrintImage(PageExtent(page.VisibleImage()));
  if (!printed) platform.ShowNotice("Impossibile stampare: " + printed.reason());
}

QByteArray PagePngBytes(const StaffPage& page) {
  // Layer 1 is the visible page without the play marker.
  const QImage image = PageExtent(page.Layer(1).Image());
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "png");
  return bytes;
}

Status ExportPagePng(const StaffPage& page, const QString& path) {
  return WriteFileAtomically(path, PagePngBytes(page));
}

}  // namespace pentara
