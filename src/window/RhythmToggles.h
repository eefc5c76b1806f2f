// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Punto", "Legatura" and "Terzina" toggles beside the note-value row. A
// press is the same as its key: it changes the selected event, or what the next
// note entered gets; the buttons show the latter.
class QWidget;

namespace pentara {

class Editor;

// Adds the three toggles to `client` (the window's central widget, before the
// zoomed layout takes it over).
void AddRhythmToggles(QWidget* client, Editor& editor);

}  // namespace pentara
