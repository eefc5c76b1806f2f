/*
 * Looks for the data folder beside the executable first, then under the share directory, and picks
 * the first candidate that is a directory.
 */
#include "ui/DataFolder.h"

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
  QStringList folders;
  folders << QDir(QCoreApplication::applicationDirPath()).filePath(name);
  const QString installed = QDir(QStringLiteral(PENTARA_SHARE_DIR)).filePath(name);
  // Cleaned paths are compared as text, so a program running from the share directory lists it
  // once.
  if (QDir::cleanPath(installed) != QDir::cleanPath(folders.front())) folders << installed;
  return folders;
}

QString FindDataFolder(QString* lookedIn) {
  const QStringList candidates = DataFolderCandidates();
  if (lookedIn) {
    QStringList shown;
    for (const QString& c : candidates) shown << QDir::toNativeSeparators(c);
    *lookedIn = shown.join(QLatin1Char('\n'));
  }
  for (const QString& folder : candidates) {
    if (QFileInfo(folder).isDir()) return QDir::cleanPath(folder);
  }
  // A null string means no candidate exists; lookedIn was filled before the search either way.
  return {};
}

}  // namespace pentara
