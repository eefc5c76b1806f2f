// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

#include "model/Result.h"
#include "render/StaffPage.h"

namespace pentara {

class Platform;

// "Stampa": prints every page, one sheet each, at its natural size; a printer
// that cannot print gives a notice.
void PrintPage(const StaffPage& page, Platform& platform);

// One page (from 1) as the user sees it, without the play marker, as PNG file bytes.
QByteArray PagePngBytes(const StaffPage& page, int pageNumber = 1);
// Writes those bytes to a file, atomically.
Status ExportPagePng(const StaffPage& page, const QString& path, int pageNumber = 1);

}  // namespace pentara
