// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Partitura ▸ Ripetizione": "Inizio", "Fine", "Prima volta" and "Seconda
// volta", each toggling its mark on the bars of the selection.
#include <QMenuBar>

namespace pentara {

class Editor;
class Platform;

// Into the "Partitura" menu (nPartitura), made when there is none yet.
void AddRepeatMenu(QMenuBar* menuBar, Editor& editor, Platform& platform);

}  // namespace pentara
