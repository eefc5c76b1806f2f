// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PagePrinting.h"

#include <QBuffer>
#include <vector>

#include "model/AtomicFileWriter.h"
#include "platform/Platform.h"

namespace pentara {

void PrintPage(const StaffPage& page, Platform& platform) {
  // The visible layer of each page, play marker included when one is showing.
  std::vector<QImage> sheets;
  sheets.reserve(static_cast<size_t>(page.PageCount()));
  for (int p = 1; p <= page.PageCount(); ++p) sheets.push_back(page.PageCopy(3, p));
  const Status printed = platform.PrintImages(sheets);
  if (!printed) platform.ShowNotice("Impossibile stampare: " + printed.reason());
}

QByteArray PagePngBytes(const StaffPage& page, int pageNumber) {
  // Layer 1 is the visible page without the play marker.
  const QImage image = page.PageCopy(1, pageNumber);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "png");
  return bytes;
}

Status ExportPagePng(const StaffPage& page, const QString& path, int pageNumber) {
  return WriteFileAtomically(path, PagePngBytes(page, pageNumber));
}

}  // namespace pentara
