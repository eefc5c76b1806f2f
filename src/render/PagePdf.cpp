// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PagePdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "model/AtomicFileWriter.h"

namespace pentara {

namespace {
constexpr int kScreenDpi = 96;
}

Result<QByteArray> PagesPdfBytes(const StaffPage& page, const PdfInfo& info) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(info.title);
    writer.setCreator(info.creator);
    // One device pixel per picture pixel: the page keeps its natural size.
    writer.setResolution(kScreenDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    if (!painter.begin(&writer))
      return Fail(QCoreApplication::translate("PagePdf", "il documento PDF non può essere creato"));
    // Without this the pictures would be stored as JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int p = 1; p <= page.PageCount(); ++p) {
      if (p > 1 && !writer.newPage())
        return Fail(QCoreApplication::translate("PagePdf", "il documento PDF non può essere creato"));
      const QImage picture = page.PageCopy(1, p);
      // Centred on whole pixels, so that every picture pixel stays one square.
      const QPoint at((writer.width() - picture.width()) / 2, (writer.height() - picture.height()) / 2);
      painter.drawImage(at, picture);
    }
    if (!painter.end()) return Fail(QCoreApplication::translate("PagePdf", "il documento PDF non può essere creato"));
  }
  return bytes;
}

Status ExportPagesPdf(const StaffPage& page, const QString& path, const PdfInfo& info) {
  const Result<QByteArray> bytes = PagesPdfBytes(page, info);
  if (!bytes) return Fail(bytes.reason());
  return WriteFileAtomically(path, bytes.value());
}

}  // namespace pentara
