// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MidiInputChoice.h"

namespace pentara {

namespace {

// Turns the text of a MIDI input choice into a MidiInputChoice and back. The parser tells the
// forms apart by prefix and checks only their syntax, so success does not mean that the port
// exists.
constexpr const char* kChoiceHelp = "use none, alsa:N, alsa:NAME or jack:NAME";

// Empty text gives false, and so does a sign or a space: "-1" is taken as a part of a name, not as
// an index.
bool AllDigits(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

Result<MidiInputChoice> ParseMidiInChoice(const QString& text) {
  MidiInputChoice parsed;
  if (text == "none") return parsed;
  if (text.startsWith("alsa:")) {
    const QString port = text.mid(5);
    if (port.trimmed().isEmpty()) return Fail("\"alsa:\" needs a port number or a part of a port name");
    if (AllDigits(port)) {
      bool ok = false;
      parsed.portIndex = port.toInt(&ok);
      // Digits alone can still overflow an int: 2147483648 fails here instead of becoming a name.
      if (!ok) return Fail("ALSA port number " + port + " is too large");
      parsed.kind = MidiInputChoice::Kind::AlsaIndex;
    } else {
      parsed.kind = MidiInputChoice::Kind::AlsaName;
      parsed.name = port;
    }
    return parsed;
  }
  if (text.startsWith("jack:")) {
    parsed.name = text.mid(5);
    if (parsed.name.trimmed().isEmpty()) return Fail("\"jack:\" needs a part of a JACK port name");
    parsed.kind = MidiInputChoice::Kind::JackName;
    return parsed;
  }
  return Fail(QString("unknown MIDI input \"%1\" (%2)").arg(text, kChoiceHelp));
}

QString MidiInChoiceText(const MidiInputChoice& choice) {
  switch (choice.kind) {
    case MidiInputChoice::Kind::AlsaIndex:
      // The number is written in plain form: "alsa:007" was parsed to 7 and comes back as
      // "alsa:7".
      return "alsa:" + QString::number(choice.portIndex);
    case MidiInputChoice::Kind::AlsaName:
      return "alsa:" + choice.name;
    case MidiInputChoice::Kind::JackName:
      return "jack:" + choice.name;
    case MidiInputChoice::Kind::None:
      break;
  }
  return QStringLiteral("none");
}

}  // namespace pentara
