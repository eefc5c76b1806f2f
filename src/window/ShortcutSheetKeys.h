// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the sheet of shortcuts writes a key: Qt's own names (NativeText, in the
// interface language through qtbase_it or qtbase_en), except for the keys whose
// name Qt's Italian catalogue turns into an arrow (Home is "↖", the page keys
// "Pag↑" and "Pag↓"): those, and End beside Home, get a word from the program's
// own translations.
#include <QKeySequence>
#include <QString>

namespace pentara {

QString ShortcutKeyText(const QKeySequence& keys);

}  // namespace pentara
