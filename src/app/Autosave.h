// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a copy of a score with unsaved changes in a recovery file, so that a
// crash, a logout or a kill loses at most the last interval of work, and offers
// that copy at the next start.
#include <QByteArray>
#include <QString>
#include <QTimer>

#include "model/Result.h"

namespace pentara {

class Editor;
class Platform;

class Autosave {
 public:
  static constexpr int kDefaultIntervalMs = 30000;

  Autosave(Editor& editor, Platform& platform, QString recoveryPath);
  Autosave(const Autosave&) = delete;
  Autosave& operator=(const Autosave&) = delete;

  // "recovery.tvm" in the program's data folder (QStandardPaths::AppDataLocation).
  static QString DefaultRecoveryPath();
  // PENTARA_AUTOSAVE_MS when it holds a positive number of milliseconds, else 30 s.
  static int IntervalFromEnvironment();

  const QString& RecoveryPath() const { return path_; }

  // Runs Tick every intervalMs on the window's thread.
  void Start(int intervalMs);
  // One step of the timer: while the score has unsaved changes that the file does
  // not hold yet, writes them (atomically, as a .tvm score); once no change is
  // left, removes the file. A failed write is reported once per session, on
  // standard error and with a notice, and the work goes on.
  void Tick();
  // Writes the unsaved changes now, reporting nothing: the program is being
  // ended (by a signal). The reason when the file could not be written.
  Status WriteNow();
  // Removes the recovery file this session wrote: a clean save, New, the
  // program's confirmed end.
  void Discard();
  // Start-up: when a recovery file exists, asks "È stata trovata una partitura
  // non salvata. Vuoi ripristinarla?". Yes opens it as an unnamed score with
  // unsaved changes (true); No deletes it.
  bool OfferRecovery();

 private:
  Status WriteIfChanged();

  Editor& editor_;
  Platform& platform_;
  QString path_;
  QTimer timer_;
  QByteArray written_;     // what the recovery file holds
  bool haveFile_ = false;  // the recovery file holds this session's score
  bool reported_ = false;  // a failed write was reported
  bool ticking_ = false;   // a tick is running (its notice runs an event loop)
};

}  // namespace pentara
