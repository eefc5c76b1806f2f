// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the 128 General MIDI programs, as "Partitura ▸ Proprietà..."
// offers them for the score's instrument.
#include <QString>

namespace pentara {

inline constexpr int kProgramCount = 128;

// The translated name of program 0..127 (0 = "Pianoforte a coda"); an empty
// text outside that range.
QString InstrumentName(int program);

}  // namespace pentara
