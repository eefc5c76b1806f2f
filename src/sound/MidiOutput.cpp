// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MidiOutput.h"

#include "sound/AlsaMidiOutput.h"
#include "sound/FluidSynthOutput.h"
#include "sound/LogMidiOutput.h"

namespace pentara {

namespace {

// Reads which MIDI output is wanted and opens it. ParseMidiOutChoice touches no device or file, so
// a missing port or an unwritable log shows up in OpenMidiOutput, which hands the choice to the
// class for its kind and returns that class's result unchanged.
constexpr const char* kChoiceHelp = "use synth, alsa:N, alsa:NAME or log:FILE";

bool AllDigits(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

Result<MidiOutputChoice> ParseMidiOutChoice(const QString& text, const MidiOutputChoice& base) {
  auto fail = [](const QString& why) { return Fail(why); };
  MidiOutputChoice parsed;
  // Only the soundfont comes from base: a log choice with soundfont a.sf2 and the text "synth"
  // give the synthesizer with a.sf2.
  parsed.soundfont = base.soundfont;
  if (text == "synth") {
    parsed.kind = MidiOutputChoice::Kind::BuiltinSynth;
  } else if (text.startsWith("alsa:")) {
    const QString port = text.mid(5);
    if (port.trimmed().isEmpty()) return fail("\"alsa:\" needs a port number or a part of a port name");
    if (AllDigits(port)) {
      bool ok = false;
      parsed.portIndex = port.toInt(&ok);
      // toInt fails past the int range, so 2147483648 ends here.
      if (!ok) return fail("ALSA port number " + port + " is too large");
      parsed.kind = MidiOutputChoice::Kind::AlsaIndex;
    } else {
      parsed.kind = MidiOutputChoice::Kind::AlsaName;
      parsed.name = port;
    }
  } else if (text.startsWith("log:")) {
    parsed.name = text.mid(4);
    // The name is not trimmed: "log: " asks for a file named by one space.
    if (parsed.name.isEmpty()) return fail("\"log:\" needs a file name");
    parsed.kind = MidiOutputChoice::Kind::Log;
  } else {
    return fail(QString("unknown MIDI output \"%1\" (%2)").arg(text, kChoiceHelp));
  }
  return parsed;
}

MidiOpenResult OpenMidiOutput(const MidiOutputChoice& choice) {
  switch (choice.kind) {
    case MidiOutputChoice::Kind::AlsaIndex:
    case MidiOutputChoice::Kind::AlsaName:
      return AlsaMidiOutput::Open(choice);
    case MidiOutputChoice::Kind::Log:
      return LogMidiOutput::Open(choice.name);
    case MidiOutputChoice::Kind::BuiltinSynth:
      break;
  }
  // Outside the switch, so that the function returns a result for every value of kind.
  return FluidSynthOutput::Open(choice.soundfont);
}

}  // namespace pentara
