// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/ExportFileName.h"

namespace pentara {

QString SuggestExportFileName(const QString& lastScoreFileName, const QString& extension) {
  // Only a dot in the file name itself starts an extension.
  const qsizetype slash = lastScoreFileName.lastIndexOf(QLatin1Char('/'));
  const qsizetype dot = lastScoreFileName.lastIndexOf(QLatin1Char('.'));
  if (dot < 0 || dot < slash) return lastScoreFileName;
  return lastScoreFileName.left(dot) + extension;
}

QString ExportFileNameForSave(const QString& chosen, const QString& extension) {
  if (chosen.isEmpty()) return chosen;
  if (chosen.endsWith(extension, Qt::CaseSensitive)) return chosen;
  return chosen + extension;
}

}  // namespace pentara
