// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Riproduzione": the practice settings of the next playback ("Conteggio
// iniziale", "Ripeti selezione", the speed).
class QMenuBar;

namespace pentara {

class Editor;

void AddPlaybackMenu(QMenuBar* menuBar, Editor& editor);

}  // namespace pentara
