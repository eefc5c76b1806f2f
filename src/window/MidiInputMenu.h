// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Modifica ▸ Ingresso MIDI...": the ports a keyboard can play from, of the ALSA
// sequencer and of JACK, and "Nessuno". The port chosen is connected at once and
// kept in the settings.
#include <QString>
#include <optional>

#include "sound/MidiInput.h"
#include "sound/MidiInputChoice.h"

class QMainWindow;
class QWidget;

namespace pentara {

class MidiKeyboardController;

// What the dialog says above the list: which APIs have no ports, and why.
QString MidiInputDialogText(const MidiInPorts& ports);

// The dialog; the choice made, or nothing when it was cancelled. A current choice
// whose port is not there now is offered first, marked as not connected.
std::optional<MidiInputChoice> AskMidiInput(QWidget* parent, const MidiInPorts& ports, const MidiInputChoice& current);

// Adds the item to the "Modifica" menu; the choice goes to the controller and
// into the settings.
void AddMidiInputMenuItem(QMainWindow& window, MidiKeyboardController& keyboard);

}  // namespace pentara
