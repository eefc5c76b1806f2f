// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ImagePrinter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

namespace pentara {

namespace {
// Prints a list of images, one per page, scaled from 96 dpi to the printer's resolution. The
// checks come before the painter begins, so an empty list or a null image starts no document.
// Later failures return at once with a translated reason.
constexpr double kScreenDpi = 96.0;
}

Status PrintImagesOn(QPrinter& printer, const std::vector<QImage>& images) {
  if (images.empty()) return Fail(QCoreApplication::translate("ImagePrinter", "nessuna immagine da stampare"));
  for (const QImage& image : images)
    if (image.isNull()) return Fail(QCoreApplication::translate("ImagePrinter", "nessuna immagine da stampare"));
  if (!printer.isValid()) return Fail(QCoreApplication::translate("ImagePrinter", "nessuna stampante disponibile"));

  QPainter painter;
  if (!painter.begin(&printer))
    return Fail(QCoreApplication::translate("ImagePrinter", "la stampante non accetta il documento"));
  // Without this the image would go into a PDF or PostScript stream as JPEG.
  painter.setRenderHint(QPainter::LosslessImageRendering, true);
  // Enlarged pixels keep hard edges instead of blending with their neighbours.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);

  // The painter's origin is the top-left corner of the printable area.
  const double scale = printer.resolution() / kScreenDpi;
  // At 300 dpi the scale is 3.125, so an image 960 pixels wide covers 3000 device pixels, 10
  // inches.
  for (size_t i = 0; i < images.size(); ++i) {
    // The document opens on its first page, so only the second and later images ask for a new one.
    if (i > 0 && !printer.newPage()) {
      painter.end();
      return Fail(QCoreApplication::translate("ImagePrinter", "errore della stampante"));
    }
    const QImage& image = images[i];
    painter.drawImage(QRectF(0.0, 0.0, image.width() * scale, image.height() * scale), image);
  }

  if (!painter.end()) return Fail(QCoreApplication::translate("ImagePrinter", "errore della stampante"));
  // Read after end() has closed the document, so an error or abort set by then still counts.
  if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
    return Fail(QCoreApplication::translate("ImagePrinter", "errore della stampante"));
  return {};
}

}  // namespace pentara
