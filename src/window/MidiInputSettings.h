// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MIDI input chosen in "Modifica ▸ Ingresso MIDI...", kept in the user's
// settings under midi/input as --midi-in writes it ("none", "alsa:NAME", ...).
#include "sound/MidiInputChoice.h"

namespace pentara {

// The kept choice; "Nessuno" when none is kept or it cannot be read.
MidiInputChoice LoadMidiInputChoice();
void SaveMidiInputChoice(const MidiInputChoice& choice);

}  // namespace pentara
