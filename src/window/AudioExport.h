// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "File ▸ Esporta audio...": the score rendered by the built-in synthesizer on a
// worker thread, with a progress dialog whose "Annulla" stops it.
class QMainWindow;

namespace pentara {

class Editor;
class Platform;

// Adds the item to the "File" menu, before "Exit".
void AddAudioExportItem(QMainWindow& window, Editor& editor, Platform& platform);

// Asks for the file, renders the score into it and says how it went.
void ExportAudioInteractively(QMainWindow& window, Editor& editor, Platform& platform);

}  // namespace pentara
