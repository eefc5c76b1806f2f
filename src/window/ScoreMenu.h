// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Partitura" with "Metro..." and "Tonalità...", and "Note" with "Enarmonia"
// (Alt+Up; Alt+Down the other way round).
class QMainWindow;

namespace pentara {

class Editor;

// Adds the items to the "Partitura" menu (nPartitura), made when there is none
// yet, and to the "Note" menu (nNote) likewise.
void AddScoreMenu(QMainWindow& window, Editor& editor);

}  // namespace pentara
