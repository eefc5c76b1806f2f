// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which port the MIDI input connects to, as given by --midi-in, kept in the
// settings and chosen in "Modifica ▸ Ingresso MIDI...". Whatever the choice, the
// input's own ports ("Pentara:ingresso" on the ALSA sequencer and on JACK) are
// open for other programs to connect to.
#include <QString>

#include "model/Result.h"

namespace pentara {

struct MidiInputChoice {
  enum class Kind { None, AlsaIndex, AlsaName, JackName };
  Kind kind = Kind::None;
  int portIndex = 0;  // AlsaIndex: the index in the listing of the ALSA input ports
  QString name;       // AlsaName, JackName: a part of the port's name

  bool operator==(const MidiInputChoice&) const = default;
};

// Parses "none", "alsa:N", "alsa:NAME" or "jack:NAME". The failure's reason is
// worded for "--midi-in TEXT: reason" on the command line.
Result<MidiInputChoice> ParseMidiInChoice(const QString& text);

// The text that ParseMidiInChoice reads back as the same choice (for the settings).
QString MidiInChoiceText(const MidiInputChoice& choice);

}  // namespace pentara
