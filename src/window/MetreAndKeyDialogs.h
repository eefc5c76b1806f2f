// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs of "Partitura ▸ Metro..." (the metre and "Battuta in levare") and
// "Partitura ▸ Tonalità..." (7 flats .. 7 sharps). Each applies its choice as
// one undoable command when confirmed; cancelled, it changes nothing.
class QWidget;

namespace pentara {

class Editor;

void RunMetreDialog(QWidget* parent, Editor& editor);
void RunKeySignatureDialog(QWidget* parent, Editor& editor);

}  // namespace pentara
