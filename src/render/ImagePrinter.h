#pragma once
#include <QImage>
#include <QString>

#include "model/Result.h"

class QPrinter;

namespace pentara {

// Draws the image on one sheet of the printer at its natural size (one image pixel
// per screen pixel at 96 dpi) from the top-left corner of the printable area, with
// no dialog, and ends the document; on failure the reason.
Status PrintImageOn(QPrinter& printer, const QImage& image);

}  // namespace pentara
