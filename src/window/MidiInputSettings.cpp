// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MidiInputSettings.h"

#include <QSettings>

namespace pentara {

namespace {

// Keeps the MIDI input choice as text in the user's native settings. Loading and saving share this
// helper and one key, so a saved choice is what the next load parses.
QSettings UserSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("pentara"), QStringLiteral("pentara"));
}

constexpr const char* kInputKey = "midi/input";

}  // namespace

MidiInputChoice LoadMidiInputChoice() {
  const QSettings settings = UserSettings();
  // Without a stored value the parser gets "none"; unreadable text falls back to a
  // default-constructed choice.
  const Result<MidiInputChoice> kept =
      ParseMidiInChoice(settings.value(QString::fromLatin1(kInputKey), QStringLiteral("none")).toString());
  return kept ? kept.value() : MidiInputChoice{};
}

void SaveMidiInputChoice(const MidiInputChoice& choice) {
  QSettings settings = UserSettings();
  settings.setValue(QString::fromLatin1(kInputKey), MidiInChoiceText(choice));
}

}  // namespace pentara
