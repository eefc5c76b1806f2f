// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ArgumentNames.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>

#include "model/NativeFileName.h"

namespace pentara {

QString ArgumentText(const char* argument) {
  const QByteArray bytes(argument);
  QString decoded = QFile::decodeName(bytes);
  if (QFile::encodeName(decoded) == bytes) return decoded;
  // O_PATH opens nothing for reading or writing (a FIFO does not block); the
  // descriptor stays open for the life of the process, as the path needs it.
  const int fd = ::open(bytes.constData(), O_PATH | O_CLOEXEC);
  // A file still to be made (an output) keeps its bytes: the writer makes exactly
  // that name.
  if (fd < 0) return FileNameFromNative(bytes);
  return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

}  // namespace pentara
