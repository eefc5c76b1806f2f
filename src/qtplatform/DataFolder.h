// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

#include "model/Result.h"

namespace pentara {

// Folders where the data folder "Disegno-Note" is looked for, in order, without
// repeats: ../share/pentara from the executable's folder, next to the executable,
// then the share folder of the prefix the program was configured for.
QStringList DataFolderCandidates();

// The first candidate that exists; when none does, the failure's reason is the
// list of the candidates looked in, native separators, one per line.
Result<QString> FindDataFolder();

}  // namespace pentara
