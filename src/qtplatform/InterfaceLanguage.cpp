// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtplatform/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QProcessEnvironment>

namespace pentara {

// Picks Italian or English from the environment or from a two-letter code, then installs the
// matching translators. The overload without arguments only reads the four variables and passes
// them here, so the choice itself depends on nothing but its parameters. LanguageCode turns the
// choice back into the code that InstallInterfaceLanguage puts into both .qm file names.
InterfaceLanguage LanguageFromEnvironment(const QString& language, const QString& lcAll, const QString& lcMessages,
                                          const QString& lang) {
  QString chosen;
  // LANGUAGE may hold a list: "en_GB:it" gives "en_GB" here. An unset variable arrives as an empty
  // string and is passed over like an empty one.
  for (const QString& value : {language.section(QLatin1Char(':'), 0, 0), lcAll, lcMessages, lang}) {
    if (!value.isEmpty()) {
      chosen = value;
      break;
    }
  }
  // "en_US.UTF-8" and "en.UTF-8" match, while "eng" does not. With no variable set, chosen is
  // empty and the result is Italian.
  const bool english = chosen == QLatin1String("en") || chosen.startsWith(QLatin1String("en_")) ||
                       chosen.startsWith(QLatin1String("en."));
  return english ? InterfaceLanguage::kEnglish : InterfaceLanguage::kItalian;
}

InterfaceLanguage LanguageFromEnvironment() {
  const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  return LanguageFromEnvironment(env.value(QStringLiteral("LANGUAGE")), env.value(QStringLiteral("LC_ALL")),
                                 env.value(QStringLiteral("LC_MESSAGES")), env.value(QStringLiteral("LANG")));
}

std::optional<InterfaceLanguage> LanguageNamed(const QString& name) {
  if (name == QLatin1String("it")) return InterfaceLanguage::kItalian;
  if (name == QLatin1String("en")) return InterfaceLanguage::kEnglish;
  return std::nullopt;
}

QString LanguageCode(InterfaceLanguage language) {
  return language == InterfaceLanguage::kEnglish ? QStringLiteral("en") : QStringLiteral("it");
}

Status InstallInterfaceLanguage(InterfaceLanguage language, std::vector<std::unique_ptr<QTranslator>>& keep) {
  const QString code = LanguageCode(language);
  // The program's own translator comes first and is kept whatever happens to Qt's below, so an
  // early return there does not undo it.
  auto own = std::make_unique<QTranslator>();
  // Built into the program by qt_add_translations (resource prefix /i18n).
  if (own->load(QStringLiteral(":/i18n/pentara_%1.qm").arg(code)) && QCoreApplication::installTranslator(own.get()))
    keep.push_back(std::move(own));
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const QString file = QStringLiteral("qtbase_%1.qm").arg(code);
  auto qt = std::make_unique<QTranslator>();
  if (!qt->load(file, folder)) {
    // Qt's own texts are English already; only a missing Italian file loses anything.
    if (language == InterfaceLanguage::kEnglish) return {};
    return Fail(QStringLiteral("Qt's texts (%1) were not found in %2 (Debian package qt6-translations-l10n); Qt's own "
                               "dialogs stay English")
                    .arg(file, QDir::toNativeSeparators(folder)));
  }
  // qtbase_en holds no texts (Qt's are English): nothing to install.
  if (qt->isEmpty()) return {};
  if (!QCoreApplication::installTranslator(qt.get()))
    return Fail(QStringLiteral("Qt's texts (%1) could not be installed").arg(file));
  // The application holds only a pointer to an installed translator, so the object must live on in
  // keep; moving the unique_ptr does not change its address.
  keep.push_back(std::move(qt));
  return {};
}

}  // namespace pentara
