// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ArgumentNames.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>

namespace pentara {

QString ArgumentText(const char* argument) {
  const QByteArray bytes(argument);
  QString decoded = QFile::decodeName(bytes);
  if (QFile::encodeName(decoded) == bytes) return decoded;
  // O_PATH opens nothing for reading or writing (a FIFO does not block); the
  // descriptor stays open for the life of the process, as the path needs it.
  const int fd = ::open(bytes.constData(), O_PATH | O_CLOEXEC);
  if (fd < 0) return decoded;
  return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

}  // namespace pentara
