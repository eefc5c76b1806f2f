// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SessionLanguage.h"

#include "cli/CommandLine.h"
#include "qtplatform/SystemReasons.h"
#include "window/LanguageMenu.h"

namespace pentara {

// A name that LanguageNamed does not know, from the option or from the settings, gives the
// environment's language; an unknown option does not go back to the saved choice.
InterfaceLanguage ChosenInterfaceLanguage(const QString& option) {
  const QString chosen = option.isEmpty() ? SavedInterfaceLanguage() : option;
  return LanguageNamed(chosen).value_or(LanguageFromEnvironment());
}

QString LanguageArgument(const QStringList& arguments) {
  const QString name = QStringLiteral("--lang");
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == name && i + 1 < arguments.size()) return arguments[i + 1];
    // "--lang=en" is cut after 6 + 1 characters, leaving "en"; a final "--lang" without a value is
    // passed over.
    if (arguments[i].startsWith(name + QLatin1Char('='))) return arguments[i].mid(name.size() + 1);
  }
  return {};
}

SessionLanguage::SessionLanguage(const QString& option) : language_(ChosenInterfaceLanguage(option)) {
  if (const Status texts = InstallInterfaceLanguage(language_, translators_); !texts) PrintError(texts.reason());
  UseSystemReasonsOf(language_);
}

}  // namespace pentara
