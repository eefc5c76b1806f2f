// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a copy of a score with unsaved changes in this editor's own recovery
// file, so that a crash, a logout or a kill loses at most the last second of
// work, and offers the copies of editors that are gone at the next start.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimer>

#include "app/RecoveryFiles.h"
#include "model/Result.h"

namespace pentara {

class Editor;
class Platform;

class Autosave {
 public:
  // A change is written this long after the last one of a burst ...
  static constexpr int kJournalDelayMs = 1000;
  // ... and never later than this after the first one, however long the burst.
  static constexpr int kDefaultIntervalMs = 30000;

  // The recovery files live in `folder`; this editor's own one is claimed here.
  Autosave(Editor& editor, Platform& platform, QString folder);
  Autosave(const Autosave&) = delete;
  Autosave& operator=(const Autosave&) = delete;
  ~Autosave();

  // The program's data folder (QStandardPaths::AppDataLocation).
  static QString DefaultRecoveryFolder();
  // PENTARA_AUTOSAVE_MS when it holds a positive number of milliseconds, else 30 s.
  static int IntervalFromEnvironment();

  // This editor's own recovery file (it exists only while it holds unsaved work).
  const QString& RecoveryPath() const { return files_.OwnPath(); }

  // Follows the document: every change is written kJournalDelayMs after the
  // last one, and at most upperBoundMs after the first one not yet written.
  void Start(int upperBoundMs);
  // True while a change waits for its write.
  bool Pending() const { return delay_.isActive(); }
  // Writes now: while the score has unsaved changes that the file does not
  // hold yet, writes them (atomically, as a .tvm score); once no change is left,
  // removes the file. A failed write is reported once per session, on standard
  // error and with a notice, and the work goes on.
  void Tick();
  // Writes the unsaved changes now, reporting nothing: the program is being
  // ended (by a signal). The reason when the file could not be written.
  Status WriteNow();
  // Removes this editor's own recovery file: a clean save, New, the program's
  // confirmed end. Other editors' files are left alone.
  void Discard();
  // The program ends (Platform::EndProgram, or this object goes): no more
  // writes, and this editor's lock is given up, so that no lock file is left
  // behind. A recovery file written by a signal stays for the next start.
  void EndSession();
  // Start-up: offers the copies of editors that are gone, newest first, each
  // named by its time and first notes ("È stata trovata una partitura non
  // salvata ... Vuoi ripristinarla?"). Yes opens it as an unnamed score with
  // unsaved changes (true) and keeps the rest for a later start; No deletes it.
  bool OfferRecovery();

 private:
  Status WriteIfChanged();
  void Changed();
  QString Question(const QString& path, const QDateTime& when) const;

  Editor& editor_;
  Platform& platform_;
  RecoveryFiles files_;
  Status claimed_;
  QTimer delay_;           // kJournalDelayMs after the last change
  QTimer bound_;           // the upper bound after the first unwritten change
  QByteArray written_;     // what the recovery file holds
  bool haveFile_ = false;  // the recovery file holds this session's score
  bool reported_ = false;  // a failed write was reported
  bool ticking_ = false;   // a tick is running (its notice runs an event loop)
  bool started_ = false;
};

}  // namespace pentara
