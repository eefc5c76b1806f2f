// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program writes a file: scores, MIDI files, page pictures and
// every other export.
#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "model/Result.h"

namespace pentara {

// Writes bytes to path so that the old file stays whole until the new one is
// complete: through a temporary file in the same folder, written, flushed to disk
// and renamed over the target. The target is never opened for writing: where the
// folder does not let a new file be created, nothing is written and the old file
// stays as it was. On failure the reason is the system's ("No space left on
// device", "Permission denied") and no temporary file is left behind.
// Termination signals (SIGTERM, SIGINT, SIGHUP, SIGQUIT) wait until the write is
// over, so that no temporary file is left by them either.
Status WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Writes a set of files that belong together (the pages of one export): every
// file is written to its temporary first, and only when all are complete are
// they renamed into place. If any fails, none is replaced.
Status WriteFilesAtomically(const std::vector<std::pair<QString, QByteArray>>& files);

// Runs `end` (which ends the program) once no write of this process has a
// temporary file, and keeps any other write from starting meanwhile: for a
// signal taken on a thread of its own, while another thread may be writing.
void EndBetweenFileWrites(const std::function<void()>& end);

}  // namespace pentara
