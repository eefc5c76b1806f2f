// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu items of passage editing: "Copia", "Taglia", "Incolla" in "Modifica",
// "Trasponi..." in "Partitura", and the "Inserimento" sign of the insert mode in
// the status bar.
class QMainWindow;

namespace pentara {

class Editor;

void AddPassageItems(QMainWindow& window, Editor& editor);

}  // namespace pentara
