#pragma once
#include <QByteArray>
#include <QString>

#include "model/Result.h"

#include "render/StaffPage.h"

namespace pentara {

class Platform;

// "Stampa": prints the visible page image at its natural size; a printer that
// cannot print gives a notice. Does nothing while the page is full.
void PrintPage(const StaffPage& page, Platform& platform);

// The page as the user sees it, without the play marker, as PNG file bytes.
QByteArray PagePngBytes(const StaffPage& page);
// Writes those bytes to a file, atomically.
Status ExportPagePng(const StaffPage& page, const QString& path);

}  // namespace pentara
