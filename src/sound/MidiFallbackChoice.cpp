// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MidiFallbackChoice.h"

namespace pentara {

// Converts the fallback choice between its text and an optional output choice. Parsing admits only
// "none" and the two prefixes, then hands the whole text, prefix included, to ParseMidiOutChoice
// and passes its failure on unchanged. MidiFallbackText goes the other way.
Result<MidiFallbackChoice> ParseMidiFallbackChoice(const QString& text) {
  if (text == "none") return MidiFallbackChoice{};
  // The synthesizer is what this output stands in for, so it is not one of them.
  if (text == "synth" || (!text.startsWith("alsa:") && !text.startsWith("log:")))
    return Fail(QString("unknown fallback MIDI output \"%1\" (use none, alsa:N, alsa:NAME or log:FILE)").arg(text));
  Result<MidiOutputChoice> parsed = ParseMidiOutChoice(text);
  if (!parsed) return parsed.failure();
  return MidiFallbackChoice{parsed.value()};
}

QString MidiFallbackText(const MidiFallbackChoice& choice) {
  if (!choice) return QStringLiteral("none");
  switch (choice->kind) {
    case MidiOutputChoice::Kind::AlsaIndex:
      return "alsa:" + QString::number(choice->portIndex);
    case MidiOutputChoice::Kind::AlsaName:
      return "alsa:" + choice->name;
    case MidiOutputChoice::Kind::Log:
      return "log:" + choice->name;
    // Parsing refuses "synth", so this kind has no text of its own and is written as "none".
    case MidiOutputChoice::Kind::BuiltinSynth:
      break;
  }
  return QStringLiteral("none");
}

}  // namespace pentara
