// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every page of the score as a PDF document: one A4 page each, the page picture
// at its natural size (96 dpi) in the middle of the sheet, stored losslessly.
#include <QByteArray>
#include <QString>

#include "model/Result.h"
#include "render/StaffPage.h"

namespace pentara {

struct PdfInfo {
  QString title;    // the score's file name
  QString creator;  // the program's name
};

// The document's bytes, or why it could not be made. The pages are drawn without
// the play marker.
Result<QByteArray> PagesPdfBytes(const StaffPage& page, const PdfInfo& info);
// Writes the document to a file, atomically.
Status ExportPagesPdf(const StaffPage& page, const QString& path, const PdfInfo& info);

}  // namespace pentara
