// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtplatform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "model/MusicTables.h"

#ifndef PENTARA_SHARE_DIR
#define PENTARA_SHARE_DIR "/usr/local/share/pentara"
#endif

namespace pentara {

QStringList DataFolderCandidates() {
  const QString name = QString::fromLatin1(DataFolderName);
  const QDir executable(QCoreApplication::applicationDirPath());
  // An installed tree keeps its data in PREFIX/share/pentara beside PREFIX/bin, wherever
  // PREFIX is (a package, a scratch prefix, an unpacked .deb); the build folder keeps it
  // next to the executable; the prefix chosen at configure time comes last.
  const QStringList all = {
      executable.filePath(QStringLiteral("../share/pentara/") + name),
      executable.filePath(name),
      QDir(QStringLiteral(PENTARA_SHARE_DIR)).filePath(name),
  };
  QStringList folders;
  for (const QString& folder : all) {
    const QString clean = QDir::cleanPath(folder);
    if (!folders.contains(clean)) folders << clean;
  }
  return folders;
}

Result<QString> FindDataFolder() {
  const QStringList candidates = DataFolderCandidates();
  for (const QString& folder : candidates) {
    if (QFileInfo(folder).isDir()) return QDir::cleanPath(folder);
  }
  QStringList shown;
  for (const QString& c : candidates) shown << QDir::toNativeSeparators(c);
  return Fail(shown.join(QLatin1Char('\n')));
}

}  // namespace pentara
