// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names the export dialogs offer and write: derived from the score dialog's
// last name, with the export's extension (".mid", ".musicxml", ".ly").
#include <QString>

namespace pentara {

// Name suggested in an export dialog from the score dialog's last name: the file
// name's extension replaced by `extension` (a dot in a folder does not count);
// a name without an extension is offered as it is.
QString SuggestExportFileName(const QString& lastScoreFileName, const QString& extension);
// `extension` appended unless the name ends in it exactly.
QString ExportFileNameForSave(const QString& chosen, const QString& extension);

}  // namespace pentara
