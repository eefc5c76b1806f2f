// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MIDI output that playback goes to when the built-in synthesizer is not
// available: an ALSA sequencer port, a message log, or none. Given by
// --midi-out-fallback, kept in the settings and chosen in "Modifica ▸ Uscita MIDI...".
#include <QString>
#include <optional>

#include "model/Result.h"
#include "sound/MidiOutput.h"

namespace pentara {

// No value: no fallback, playback stays silent without the synthesizer.
using MidiFallbackChoice = std::optional<MidiOutputChoice>;

// Parses "none", "alsa:N", "alsa:NAME" or "log:FILE". The failure's reason is
// worded for "--midi-out-fallback TEXT: reason" on the command line.
Result<MidiFallbackChoice> ParseMidiFallbackChoice(const QString& text);

// The text that ParseMidiFallbackChoice reads back as the same choice (for the
// settings and the notices).
QString MidiFallbackText(const MidiFallbackChoice& choice);

}  // namespace pentara
