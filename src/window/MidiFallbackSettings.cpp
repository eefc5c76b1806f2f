// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MidiFallbackSettings.h"

#include <QSettings>

namespace pentara {

namespace {

// Stores one MIDI output choice as text in the user's native settings and parses it back. Loading
// and saving both open the store through this helper, so they address the same place.
QSettings UserSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("pentara"), QStringLiteral("pentara"));
}

constexpr const char* kFallbackKey = "midi/outputFallback";

}  // namespace

MidiFallbackChoice LoadMidiFallbackChoice() {
  const QSettings settings = UserSettings();
  // A missing key reads as "none" and goes through the same parser; text that fails to parse gives
  // a default-constructed choice.
  const Result<MidiFallbackChoice> kept =
      ParseMidiFallbackChoice(settings.value(QString::fromLatin1(kFallbackKey), QStringLiteral("none")).toString());
  return kept ? kept.value() : MidiFallbackChoice{};
}

void SaveMidiFallbackChoice(const MidiFallbackChoice& choice) {
  QSettings settings = UserSettings();
  settings.setValue(QString::fromLatin1(kFallbackKey), MidiFallbackText(choice));
}

}  // namespace pentara
