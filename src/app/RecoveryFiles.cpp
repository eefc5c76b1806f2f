// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecoveryFiles.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace pentara {

namespace {

QString LockPath(const QString& path) { return path + QStringLiteral(".lock"); }

std::unique_ptr<QLockFile> TryLock(const QString& path) {
  auto lock = std::make_unique<QLockFile>(LockPath(path));
  // A lock whose process is gone is stale at once, whatever its age.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

}  // namespace

RecoveryFiles::RecoveryFiles(QString folder) : folder_(std::move(folder)) {}

RecoveryFiles::~RecoveryFiles() = default;

Status RecoveryFiles::Claim() {
  ownPath_ = QDir(folder_).filePath(QStringLiteral("recovery-%1.tvm").arg(::getpid()));
  if (!QDir().mkpath(folder_))
    return Fail(QCoreApplication::translate("RecoveryFiles", "cannot create the folder %1").arg(folder_));
  // Two editors of one process (or a clock set back) may meet on a name: the
  // next millisecond is taken then.
  qint64 start = QDateTime::currentMSecsSinceEpoch();
  for (int attempt = 0; attempt < 100; ++attempt, ++start) {
    const QString name = QStringLiteral("recovery-%1-%2.tvm").arg(::getpid()).arg(start);
    ownPath_ = QDir(folder_).filePath(name);
    if (QFileInfo::exists(ownPath_)) continue;
    ownLock_ = TryLock(ownPath_);
    if (ownLock_) return {};
  }
  return Fail(QCoreApplication::translate("RecoveryFiles", "cannot lock %1").arg(LockPath(ownPath_)));
}

std::vector<RecoveryFiles::Orphan> RecoveryFiles::TakeOrphans() {
  std::vector<Orphan> found;
  const QDir dir(folder_);
  const QStringList names =
      dir.entryList({QStringLiteral("recovery-*.tvm"), QStringLiteral("recovery.tvm")}, QDir::Files);
  for (const QString& name : names) {
    const QString path = dir.filePath(name);
    if (path == ownPath_) continue;
    if (std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.path == path; })) continue;
    std::unique_ptr<QLockFile> lock = TryLock(path);
    if (!lock) continue;  // its editor still runs, or another start holds it
    found.push_back({path, QFileInfo(path).lastModified()});
    held_.push_back({path, std::move(lock)});
  }
  // Lock files whose recovery file is gone and whose editor is gone too (an
  // editor that ended before it could give its lock up) are left-overs.
  for (const QString& lockName : dir.entryList({QStringLiteral("recovery-*.tvm.lock")}, QDir::Files)) {
    const QString path = dir.filePath(lockName.chopped(5));
    if (path == ownPath_ || QFileInfo::exists(path)) continue;
    TryLock(path).reset();  // taken only when stale; giving it up removes the file
  }
  std::sort(found.begin(), found.end(), [](const Orphan& a, const Orphan& b) { return a.modified > b.modified; });
  return found;
}

void RecoveryFiles::Remove(const QString& path) {
  const auto it = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.path == path; });
  if (it == held_.end()) return;  // never this editor's to remove
  QFile::remove(path);
  held_.erase(it);  // unlocks and removes the lock file
}

void RecoveryFiles::ReleaseOrphans() { held_.clear(); }

void RecoveryFiles::ReleaseAll() {
  ownLock_.reset();
  held_.clear();
}

}  // namespace pentara
