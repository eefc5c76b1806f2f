// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/AtomicFileWriter.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "model/NativeFileName.h"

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

// The file that is really replaced: the target of a symbolic link, not the link
// (also the file behind a /proc/self/fd name). Names are taken as bytes
// throughout, so a name that is not valid in the locale's encoding is kept.
QByteArray ResolvedTarget(const QByteArray& path) {
  struct stat link {};
  if (::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.constData(), resolved)) return QByteArray(resolved);
  }
  return path;
}

// Makes the rename itself durable: the folder's entry is flushed too.
void SyncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A file written beside its target, not yet renamed over it.
struct StagedFile {
  QByteArray nativeTemp;
  QByteArray nativeTarget;
  QByteArray folder;
};

// Held while a write has temporary files. A process holds one set of files
// being written, whichever thread writes them, so this is the process's one lock.
std::mutex& WritesUnderWay() {
  static std::mutex writes;
  return writes;
}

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
  StagedFile staged;
  staged.nativeTarget = ResolvedTarget(NativeFileName(path));
  struct stat existing {};
  if (::stat(staged.nativeTarget.constData(), &existing) == 0 && !S_ISREG(existing.st_mode))
    return Fail(QCoreApplication::translate("AtomicFileWriter", "not a regular file"), EISDIR);

  const qsizetype slash = staged.nativeTarget.lastIndexOf('/');
  staged.folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : staged.nativeTarget.left(slash);
  const QByteArray fileName = staged.nativeTarget.mid(slash + 1);
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    staged.nativeTemp = staged.folder + "/." + fileName + "." +
                        QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0') + ".tmp";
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

void EndBetweenFileWrites(const std::function<void()>& end) {
  const std::lock_guard writes(WritesUnderWay());
  end();
}

Status WriteFilesAtomically(const std::vector<std::pair<QString, QByteArray>>& files) {
  const std::lock_guard writes(WritesUnderWay());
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
