// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MIDI output chosen in "Modifica ▸ Uscita MIDI...", kept in the user's
// settings under midi/outputFallback as --midi-out-fallback writes it ("none",
// "alsa:NAME", ...).
#include "sound/MidiFallbackChoice.h"

namespace pentara {

// The kept choice; none when none is kept or it cannot be read.
MidiFallbackChoice LoadMidiFallbackChoice();
void SaveMidiFallbackChoice(const MidiFallbackChoice& choice);

}  // namespace pentara
