// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

namespace pentara {

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Writes every byte to fd; false with errno set on the first failure.
bool WriteAll(int fd, const QByteArray& bytes) {
  const char* p = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= n;
  }
  return true;
}

// Writes, flushes to disk and closes; the reason of the first failure.
Status WriteAndClose(int fd, const QByteArray& bytes) {
  int error = 0;
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) return Fail(SystemReason(error), error);
  return {};
}

// The file that is really replaced: the target of a symbolic link, not the link.
QString ResolvedTarget(const QString& path) {
  const QFileInfo info(path);
  if (info.isSymLink()) {
    QString target = info.canonicalFilePath();
    if (!target.isEmpty()) return target;
  }
  return path;
}

Status WriteInPlace(const QByteArray& nativePath, const QByteArray& bytes) {
  const int fd = ::open(nativePath.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return Fail(SystemReason(errno), errno);
  return WriteAndClose(fd, bytes);
}

}  // namespace

Status WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  if (path.isEmpty()) return Fail(SystemReason(ENOENT), ENOENT);
  const QString target = ResolvedTarget(path);
  const QByteArray nativeTarget = QFile::encodeName(target);
  const QFileInfo info(target);
  if (info.exists() && !info.isFile()) return Fail(QStringLiteral("not a regular file"), EISDIR);

  const QString folder = info.absolutePath();
  QByteArray nativeTemp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    const QString name = QStringLiteral("%1/.%2.%3.tmp")
                             .arg(folder, info.fileName())
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    nativeTemp = QFile::encodeName(name);
    // 0666 less the umask, as for any new file; an existing file's mode is kept below.
    fd = ::open(nativeTemp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const int error = errno;
    // A folder the user may not write to can still hold a file the user may write.
    if ((error == EACCES || error == EPERM || error == EROFS) && info.exists() && info.isWritable())
      return WriteInPlace(nativeTarget, bytes);
    return Fail(SystemReason(error), error);
  }
  struct stat old {};
  if (::stat(nativeTarget.constData(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  Status written = WriteAndClose(fd, bytes);
  if (written && ::rename(nativeTemp.constData(), nativeTarget.constData()) != 0)
    written = Fail(SystemReason(errno), errno);
  if (!written) ::unlink(nativeTemp.constData());
  return written;
}

}  // namespace pentara
