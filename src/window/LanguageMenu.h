// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Info ▸ Lingua": the interface language chosen by the user, "it" or "en",
// kept in the settings; it takes effect at the next start.
#include <QString>

class QMenu;

namespace pentara {

class Platform;

// The language saved in the settings: "it", "en" or empty for the system's.
QString SavedInterfaceLanguage();
void SaveInterfaceLanguage(const QString& code);

// Adds the "Lingua" submenu ("Italiano", "English", "Lingua del sistema") to `menu`;
// the saved choice is checked.
void AddLanguageMenu(QMenu& menu, Platform& platform);

}  // namespace pentara
