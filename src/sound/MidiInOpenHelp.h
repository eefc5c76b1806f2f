// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the editor says when the chosen MIDI input port cannot be connected:
// "Couldn't open midi in, rc = N", why, and what the user can do, as the MIDI
// output does. The editor goes on without that connection.
#include <QString>

#include "model/Result.h"
#include "platform/Platform.h"

namespace pentara {

// What the user can do when connecting failed with this code (one of MidiInOpenCode).
QString MidiInOpenHint(int code);

// The notice's detail text: the reason the input gave, then the hint.
QString MidiInOpenDetail(int code, const QString& reason);

// For a failed MidiInput::Open: prints the reason on standard error and shows the
// notice. Does nothing for a success.
void ReportMidiInOpen(Platform& platform, const Status& opened);

}  // namespace pentara
