// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the MIDI failure box says below "Couldn't open midi out, rc = N": why the
// output could not be opened and what the user can do about it.
#include <QString>

namespace pentara {

// What the user can do when opening failed with this code (one of MidiOpenCode).
QString MidiOpenHint(int code);

// The box's detail text: the reason the output gave, then the hint.
QString MidiOpenDetail(int code, const QString& reason);

}  // namespace pentara
