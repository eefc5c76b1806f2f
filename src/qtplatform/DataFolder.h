// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

namespace pentara {

// Folders where the data folder "Disegno-Note" is looked for, in order, without
// repeats: ../share/pentara from the executable's folder, next to the executable,
// then the share folder of the prefix the program was configured for.
QStringList DataFolderCandidates();

// The first candidate that exists, or an empty string; lookedIn (when given)
// receives the candidates, native separators, one per line.
QString FindDataFolder(QString* lookedIn);

}  // namespace pentara
