// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts in Italian: the buttons of the message boxes ("Sì", "No"), the
// file dialogs and their warnings, so that the whole window speaks one language.
#include <QTranslator>

#include "model/Result.h"

namespace pentara {

// Loads Qt's Italian translation (qtbase_it.qm from Qt's translations folder) into
// translator and installs it in the running application. The translator must
// outlive its use. On failure the reason (the file and where it was looked for);
// Qt's texts then stay English.
Status InstallQtItalianTexts(QTranslator& translator);

}  // namespace pentara
