// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Note" menu's marks: "Legato" (S), "Articolazione" (staccato ";", accent
// ">", tenuto "_", fermata Ctrl+Shift+F) and "Dinamica" (pp .. ff, crescendo,
// diminuendo), each toggling on the selection; "Acciaccatura" (Ctrl+G, then the
// note: a letter, a piano key or a note played on the MIDI keyboard, shown in
// the status bar while it waits), and the typing of chord symbols (Ctrl+K) and
// lyrics (Ctrl+L).
#include <QMenuBar>

namespace pentara {

class Editor;
class Platform;

void AddNoteMarksMenu(QMenuBar* menuBar, Editor& editor, Platform& platform);

}  // namespace pentara
