// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/AtomicFileWriter.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <csignal>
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

// Makes the rename itself durable: the folder's entry is flushed too.
void SyncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A file written beside its target, not yet renamed over it.
struct StagedFile {
  QByteArray nativeTemp;
  QByteArray nativeTarget;
  QString folder;
};

// Signals that end the program wait while a temporary file exists, so that none
// is left behind: they arrive once it has been renamed or removed.
class TerminationSignalsHeld {
 public:
  TerminationSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int s : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) sigaddset(&held, s);
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
  }
  ~TerminationSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  TerminationSignalsHeld(const TerminationSignalsHeld&) = delete;
  TerminationSignalsHeld& operator=(const TerminationSignalsHeld&) = delete;

 private:
  sigset_t previous_{};
};

Result<StagedFile> Stage(const QString& path, const QByteArray& bytes) {
  if (path.isEmpty()) return Fail(SystemReason(ENOENT), ENOENT);
  const QString target = ResolvedTarget(path);
  StagedFile staged;
  staged.nativeTarget = QFile::encodeName(target);
  const QFileInfo info(target);
  if (info.exists() && !info.isFile())
    return Fail(QCoreApplication::translate("AtomicFileWriter", "not a regular file"), EISDIR);

  staged.folder = info.absolutePath();
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    const QString name = QStringLiteral("%1/.%2.%3.tmp")
                             .arg(staged.folder, info.fileName())
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    staged.nativeTemp = QFile::encodeName(name);
    // 0666 less the umask, as for any new file; an existing file's mode is kept below.
    fd = ::open(staged.nativeTemp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  // A folder that takes no new file gets nothing: rewriting the target in place
  // could leave it cut short, so the old file stays as it is.
  if (fd < 0) return Fail(SystemReason(errno), errno);
  struct stat old {};
  if (::stat(staged.nativeTarget.constData(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  const Status written = WriteAndClose(fd, bytes);
  if (!written) {
    ::unlink(staged.nativeTemp.constData());
    return written.failure();
  }
  return staged;
}

}  // namespace

Status WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  return WriteFilesAtomically({{path, bytes}});
}

Status WriteFilesAtomically(const std::vector<std::pair<QString, QByteArray>>& files) {
  const TerminationSignalsHeld held;
  std::vector<StagedFile> staged;
  staged.reserve(files.size());
  auto removeStaged = [&staged](size_t from) {
    for (size_t i = from; i < staged.size(); ++i) ::unlink(staged[i].nativeTemp.constData());
  };
  for (const auto& [path, bytes] : files) {
    Result<StagedFile> one = Stage(path, bytes);
    if (!one) {
      removeStaged(0);
      return one.failure();
    }
    staged.push_back(one.take());
  }
  for (size_t i = 0; i < staged.size(); ++i) {
    if (::rename(staged[i].nativeTemp.constData(), staged[i].nativeTarget.constData()) != 0) {
      const int error = errno;
      removeStaged(i);
      return Fail(SystemReason(error), error);
    }
  }
  for (const StagedFile& f : staged) SyncFolder(f.folder);
  return {};
}

}  // namespace pentara
