// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A built-in synthesizer that cannot start is said in the window's status bar
// ("Sintetizzatore non disponibile: ..." with the reason), not in a box to close:
// the editor goes on working, without sound.
class QMainWindow;
class QStatusBar;

namespace pentara {

class MidiPort;

// Puts the notice's place in the status bar and tells the port to report there.
// Run before the port opens.
void ShowSynthFailures(QMainWindow& window, MidiPort& port);

// True while the status bar holds the synthesizer's notice: the bar then stays
// shown, also outside insert mode.
bool HasSynthNotice(const QStatusBar& status);

}  // namespace pentara
