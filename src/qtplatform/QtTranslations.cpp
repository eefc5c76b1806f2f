// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtplatform/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace pentara {

// Loads Qt's Italian texts from the folder that QLibraryInfo reports and installs them only once
// loaded, so a failed load leaves the application's translators as they were. The application
// keeps a pointer to the caller's translator, not a copy.
Status InstallQtItalianTexts(QTranslator& translator) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const QString file = QStringLiteral("qtbase_it.qm");
  if (!translator.load(file, folder)) {
    return Fail(QStringLiteral("Qt's Italian texts (%1) were not found in %2 (Debian package "
                               "qt6-translations-l10n); Qt's own dialogs stay English")
                    .arg(file, QDir::toNativeSeparators(folder)));
  }
  if (!QCoreApplication::installTranslator(&translator))
    return Fail(QStringLiteral("Qt's Italian texts (%1) could not be installed").arg(file));
  return {};
}

}  // namespace pentara
