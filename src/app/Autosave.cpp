// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Autosave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

#include "app/Editor.h"
#include "model/AtomicFileWriter.h"
#include "model/Flags.h"
#include "model/ScoreFile.h"
#include "platform/Platform.h"

namespace pentara {

Autosave::Autosave(Editor& editor, Platform& platform, QString recoveryPath)
    : editor_(editor), platform_(platform), path_(std::move(recoveryPath)) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
}

QString Autosave::DefaultRecoveryPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath(QStringLiteral("recovery.tvm"));
}

int Autosave::IntervalFromEnvironment() {
  bool ok = false;
  const int ms = qEnvironmentVariableIntValue("PENTARA_AUTOSAVE_MS", &ok);
  return ok && ms > 0 ? ms : kDefaultIntervalMs;
}

void Autosave::Start(int intervalMs) { timer_.start(intervalMs); }

Status Autosave::WriteIfChanged() {
  const ScoreEventStore& store = editor_.Store();
  // An empty score has nothing worth offering back.
  if (!IsOn(store.Modified) || store.EventCount() == 0) {
    Discard();
    return {};
  }
  const QByteArray text = WriteScoreText(store);
  if (haveFile_ && text == written_) return {};
  const QString folder = QFileInfo(path_).absolutePath();
  if (!QDir().mkpath(folder)) return Fail(QStringLiteral("cannot create the folder %1").arg(folder));
  const Status written = WriteFileAtomically(path_, text);
  if (!written) return written;
  written_ = text;
  haveFile_ = true;
  return {};
}

void Autosave::Tick() {
  if (ticking_) return;
  ticking_ = true;
  const Status written = WriteIfChanged();
  if (!written && !reported_) {
    reported_ = true;
    const QString where = QDir::toNativeSeparators(path_);
    std::fprintf(stderr, "pentara: cannot write the recovery file %s: %s\n", where.toLocal8Bit().constData(),
                 written.reason().toLocal8Bit().constData());
    std::fflush(stderr);
    platform_.ShowNotice(QStringLiteral("Impossibile scrivere il file di recupero \"%1\": %2. Il lavoro può "
                                        "continuare, ma salva la partitura per non perderla.")
                             .arg(where, written.reason()));
  }
  ticking_ = false;
}

Status Autosave::WriteNow() { return WriteIfChanged(); }

void Autosave::Discard() {
  // Only a file this session wrote or took over: another running editor's copy
  // is left alone.
  if (haveFile_) QFile::remove(path_);
  haveFile_ = false;
  written_.clear();
}

bool Autosave::OfferRecovery() {
  if (!QFileInfo(path_).isFile()) return false;
  if (!platform_.AskYesNo(QString::fromLatin1(Editor::kCaption),
                          QStringLiteral("È stata trovata una partitura non salvata. Vuoi ripristinarla?"), true)) {
    QFile::remove(path_);
    return false;
  }
  const Result<ScoreReadResult> read = ReadScoreFile(path_);
  if (!read) {
    platform_.ShowNotice(QStringLiteral("Impossibile leggere il file di recupero \"%1\": %2")
                             .arg(QDir::toNativeSeparators(path_), read.reason()));
    return false;
  }
  if (!editor_.LoadStaffPicture()) return false;
  editor_.ShowScore(read.value(), path_, /*asSaved=*/false);
  // Unnamed and unsaved: Save asks for a name, closing asks to save.
  editor_.Store().Modified = kFlagOn;
  written_ = WriteScoreText(editor_.Store());
  haveFile_ = true;
  return true;
}

}  // namespace pentara
