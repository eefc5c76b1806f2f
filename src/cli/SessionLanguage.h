// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface language of one run of the program, for the window and the
// commands without one alike: --lang for this session, else the choice kept
// from "Info ▸ Lingua", else the system's.
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

#include "qtplatform/InterfaceLanguage.h"

namespace pentara {

InterfaceLanguage ChosenInterfaceLanguage(const QString& option);

// The value of --lang among raw arguments ("--lang en" or "--lang=en"), for a
// command line that did not parse; empty when there is none.
QString LanguageArgument(const QStringList& arguments);

// Installs the chosen language in the running application: the program's texts,
// Qt's own and the system's reasons. A missing part is reported on standard
// error and the rest is installed. Lives as long as the application object.
class SessionLanguage {
 public:
  explicit SessionLanguage(const QString& option);
  InterfaceLanguage Language() const { return language_; }

 private:
  InterfaceLanguage language_;
  std::vector<std::unique_ptr<QTranslator>> translators_;
};

}  // namespace pentara
