// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program writes a file: scores, MIDI files, page pictures and
// every other export.
#include <QByteArray>
#include <QString>

#include "model/Result.h"

namespace pentara {

// Writes bytes to path so that the old file stays whole until the new one is
// complete: through a temporary file in the same folder, written, flushed to disk
// and renamed over the target. The target is never opened for writing: where the
// folder does not let a new file be created, nothing is written and the old file
// stays as it was. On failure the reason is the system's ("No space left on
// device", "Permission denied") and no temporary file is left behind.
Status WriteFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace pentara
