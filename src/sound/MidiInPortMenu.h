// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ports a keyboard can be connected from, as the menu and the command line
// show them. The entries of "Modifica ▸ Ingresso MIDI...": "Nessuno", then the ALSA ports,
// then the JACK ports, each with the choice it stands for. An ALSA entry chooses
// its port by name without the client and port numbers, so the choice kept in
// the settings finds the keyboard again after the numbers change.
#include <QString>
#include <QStringList>
#include <vector>

#include "sound/MidiInput.h"
#include "sound/MidiInputChoice.h"

namespace pentara {

struct MidiInPortEntry {
  QString label;
  MidiInputChoice choice;
};

std::vector<MidiInPortEntry> MidiInPortEntries(const MidiInPorts& ports);

// The entry that a choice (from the settings or --midi-in) selects: the first
// whose port it names. -1 when none does (its port is not there now).
int MidiInEntryFor(const std::vector<MidiInPortEntry>& entries, const MidiInputChoice& choice,
                   const MidiInPorts& ports);

// The lines that --list-midi-ports prints for the input: each API's ports with
// what --midi-in takes to choose them, or why the API is not there.
QStringList MidiInPortListing(const MidiInPorts& ports);

}  // namespace pentara
