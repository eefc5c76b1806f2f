#pragma once
#include <QString>

#include "render/StaffPage.h"

namespace pentara {

class Platform;

// "Stampa": prints the visible page image at its natural size; a printer that
// cannot print gives a notice. Does nothing while the page is full.
void PrintPage(const StaffPage& page, Platform& platform);

// Writes the page as the user sees it, without the play marker, to a PNG file.
bool ExportPagePng(const StaffPage& page, const QString& path, QString* error);

}  // namespace pentara
