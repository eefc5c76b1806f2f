// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recovery files of every running editor, in one folder: each editor has a
// file of its own ("recovery-PID-START.tvm"), held by a lock file beside it
// ("….tvm.lock"). A file whose lock is stale belongs to an editor that is gone
// (a crash, a kill, a power cut): that one is offered at the next start. A file
// whose owner still runs is never offered, opened or deleted.
#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <vector>

#include "model/Result.h"

namespace pentara {

class RecoveryFiles {
 public:
  explicit RecoveryFiles(QString folder);
  RecoveryFiles(const RecoveryFiles&) = delete;
  RecoveryFiles& operator=(const RecoveryFiles&) = delete;
  ~RecoveryFiles();

  // This editor's own file (not created yet) and its lock, which is taken
  // here. The name is made from the process id and the start time.
  Status Claim();
  const QString& OwnPath() const { return ownPath_; }

  struct Orphan {
    QString path;
    QDateTime modified;
  };
  // The files of editors that are gone, newest first. Each one is locked for
  // this editor until Release or Remove, so that two editors starting together
  // do not both offer it. The file of the single-file scheme of earlier
  // versions ("recovery.tvm") is one of them.
  std::vector<Orphan> TakeOrphans();
  // Deletes a taken orphan (the user answered No, or it was restored and saved
  // under this editor's own name) with its lock.
  void Remove(const QString& path);
  // Gives up every taken orphan still held, leaving it for a later start.
  void ReleaseOrphans();
  // The end of the session: gives up this editor's own lock (removing the lock
  // file) and every orphan still held. An own file left behind (a signal kept
  // the unsaved score in it) is then an orphan for the next start.
  void ReleaseAll();

 private:
  QString folder_;
  QString ownPath_;
  std::unique_ptr<QLockFile> ownLock_;
  struct Held {
    QString path;
    std::unique_ptr<QLockFile> lock;
  };
  std::vector<Held> held_;
};

}  // namespace pentara
