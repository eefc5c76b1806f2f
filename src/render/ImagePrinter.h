// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QString>
#include <vector>

#include "model/Result.h"

class QPrinter;

namespace pentara {

// Draws each image on a sheet of its own at its natural size (one image pixel per
// screen pixel at 96 dpi) from the top-left corner of the printable area, with no
// dialog, and ends the document; on failure the reason.
Status PrintImagesOn(QPrinter& printer, const std::vector<QImage>& images);

}  // namespace pentara
