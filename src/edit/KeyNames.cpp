// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/KeyNames.h"

#include <QCoreApplication>
#include <array>

#include "model/MusicTables.h"

namespace pentara {

namespace {

// The note names of the interface (English letters in the English one).
constexpr std::array<const char*, 12> kItalian = {
    QT_TRANSLATE_NOOP("KeyNames", "Do"),  QT_TRANSLATE_NOOP("KeyNames", "Do#"), QT_TRANSLATE_NOOP("KeyNames", "Re"),
    QT_TRANSLATE_NOOP("KeyNames", "Re#"), QT_TRANSLATE_NOOP("KeyNames", "Mi"),  QT_TRANSLATE_NOOP("KeyNames", "Fa"),
    QT_TRANSLATE_NOOP("KeyNames", "Fa#"), QT_TRANSLATE_NOOP("KeyNames", "Sol"), QT_TRANSLATE_NOOP("KeyNames", "Sol#"),
    QT_TRANSLATE_NOOP("KeyNames", "La"),  QT_TRANSLATE_NOOP("KeyNames", "La#"), QT_TRANSLATE_NOOP("KeyNames", "Si")};
constexpr std::array<const char*, 12> kScientific = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

int PitchClass(int key) { return MidiNoteForKey(key) % 12; }
int ScientificOctave(int key) { return MidiNoteForKey(key) / 12 - 1; }

}  // namespace

// Scientific octaves in both spellings: middle C is Do4 = C4.
QString ItalianKeyName(int key) {
  if (!IsValidKey(key)) return {};
  return QCoreApplication::translate("KeyNames", kItalian[static_cast<size_t>(PitchClass(key))]) +
         QString::number(ScientificOctave(key));
}

QString ScientificKeyName(int key) {
  if (!IsValidKey(key)) return {};
  return QString::fromLatin1(kScientific[static_cast<size_t>(PitchClass(key))]) +
         QString::number(ScientificOctave(key));
}

QString KeyTooltip(int key) {
  if (!IsValidKey(key)) return {};
  const QString local = ItalianKeyName(key);
  const QString scientific = ScientificKeyName(key);
  // Where the interface names the keys by letter already, once is enough.
  if (local == scientific) return scientific;
  return QStringLiteral("%1 (%2)").arg(local, scientific);
}

}  // namespace pentara
