#pragma once
#include <QImage>
#include <QString>

class QPrinter;

namespace pentara {

// Draws the image on one sheet of the printer at its natural size (one image pixel
// per screen pixel at 96 dpi) from the top-left corner of the printable area, with
// no dialog, and ends the document. Returns "" on success, otherwise the reason.
QString PrintImageOn(QPrinter& printer, const QImage& image);

}  // namespace pentara
