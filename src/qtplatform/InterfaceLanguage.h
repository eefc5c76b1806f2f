// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the interface: English or Italian. The program's own texts
// are Italian; English comes from its translation, and Qt's dialogs follow
// (qtbase_en or qtbase_it).
#include <QString>
#include <QTranslator>
#include <memory>
#include <optional>
#include <vector>

#include "model/Result.h"

namespace pentara {

enum class InterfaceLanguage { kItalian, kEnglish };

// The language the environment asks for: LANGUAGE (its first entry), then
// LC_ALL, LC_MESSAGES, LANG, the first that is set and not empty. English for
// "en" and "en_*", Italian for everything else, the C locale included.
InterfaceLanguage LanguageFromEnvironment(const QString& language, const QString& lcAll, const QString& lcMessages,
                                          const QString& lang);
InterfaceLanguage LanguageFromEnvironment();

// "it" or "en" (the --lang option and the settings), nothing for anything else.
std::optional<InterfaceLanguage> LanguageNamed(const QString& name);
QString LanguageCode(InterfaceLanguage language);

// Installs the program's translation (pentara_en.qm or pentara_it.qm, built into
// the program) and Qt's own (qtbase_en.qm or qtbase_it.qm) in the running
// application. The translators live in `keep`. A missing Qt translation is a
// failure with the reason; the program's texts are installed even then.
Status InstallInterfaceLanguage(InterfaceLanguage language, std::vector<std::unique_ptr<QTranslator>>& keep);

}  // namespace pentara
