// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program writes a file: scores, MIDI files, page pictures and
// every other export.
#include <QByteArray>
#include <QString>

#include "model/Result.h"

namespace pentara {

// Writes bytes to path so that the old file stays whole until the new one is
// complete: through a temporary file in the same folder, renamed over the target.
// Where the folder does not let a new file be created but the target itself may be
// written, the file is written in place instead. On failure the reason is the
// system's ("No space left on device") and no temporary file is left behind.
Status WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace pentara
