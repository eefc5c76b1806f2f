// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Modifica ▸ Uscita MIDI...": the output playback goes to when the built-in
// synthesizer is not available, "Nessuna" or one of the ALSA sequencer's output
// ports. The choice is kept in the settings; when the synthesizer has failed
// already, playback goes there at once.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "model/Result.h"
#include "sound/MidiFallbackChoice.h"

class QMainWindow;
class QWidget;

namespace pentara {

class Editor;
class SynthFallback;

struct MidiOutPortEntry {
  QString label;
  MidiFallbackChoice choice;
};

// "Nessuna", then the ALSA output ports (by name without the client and port
// numbers, which change when devices are plugged in), leaving out the editor's
// own input; a current choice that is none of them comes second, marked as not
// found. `selected` is the entry of `current`.
std::vector<MidiOutPortEntry> MidiOutPortEntries(const QStringList& ports, const MidiFallbackChoice& current,
                                                 int* selected);

// The dialog over the ports (or why there is no sequencer); the choice made, or
// nothing when it was cancelled.
std::optional<MidiFallbackChoice> AskMidiFallback(QWidget* parent, const Result<QStringList>& ports,
                                                  const MidiFallbackChoice& current);

// Adds the item to the "Modifica" menu, after "Ingresso MIDI...". What sounds is
// silenced before the output changes.
void AddMidiOutputMenuItem(QMainWindow& window, Editor& editor, SynthFallback& fallback);

}  // namespace pentara
