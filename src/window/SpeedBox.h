// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice speed in the window, under "Ascolta" and "Stop": a spin box of
// 25..150 % that shows and sets the same speed as the one of the
// "Riproduzione" menu. It never takes the keyboard's focus, so that typing
// still enters notes; its arrows and the wheel change it.
class QMenuBar;
class QWidget;

namespace pentara {

class Editor;

// Adds the label and the spin box ("speedBox") to the window's client area.
// menuBar is searched for the menu's spin box ("speedPercent") to keep the two
// in step; without one the window's box sets the speed alone.
void AddSpeedBox(QWidget* client, QMenuBar* menuBar, Editor& editor);

}  // namespace pentara
