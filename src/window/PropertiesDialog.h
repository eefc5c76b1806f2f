// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Partitura ▸ Proprietà...": title, composer, tempo, instrument and dynamic of
// the score, set together as one undoable change.
#include <optional>

#include "app/PropertiesForm.h"

class QMenuBar;
class QWidget;

namespace pentara {

class Editor;

// Shows the dialog filled from `form`; the values chosen, or nothing when cancelled.
std::optional<PropertiesForm> AskPropertiesForm(QWidget* parent, const PropertiesForm& form);

// Adds "Proprietà..." to the "Partitura" menu (made when the bar has none yet).
void AddPropertiesMenuItem(QMenuBar* menuBar, Editor& editor, QWidget* parent);

}  // namespace pentara
