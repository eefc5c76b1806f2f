// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What --list-midi-ports prints: the ALSA sequencer output ports as "N: NAME",
// numbered as --midi-out alsa:N counts them (the lines it has always printed,
// first and unchanged, for the scripts that read them), then the input ports
// of ALSA and JACK under their headings, numbered as --midi-in alsa:N counts
// them.
#include <QStringList>

#include "sound/MidiInput.h"

namespace pentara {

// The lines of standard output; `outputs` is empty when the outputs could not
// be listed (the reason goes to standard error).
QStringList MidiPortListing(const QStringList& outputs, const MidiInPorts& inputs);

}  // namespace pentara
