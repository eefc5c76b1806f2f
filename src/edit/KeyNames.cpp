// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/KeyNames.h"

#include <array>

#include "model/MusicTables.h"

namespace pentara {

namespace {

constexpr std::array<const char*, 12> kItalian = {"Do",  "Do#", "Re",   "Re#", "Mi",  "Fa",
                                                  "Fa#", "Sol", "Sol#", "La",  "La#", "Si"};
constexpr std::array<const char*, 12> kScientific = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

int PitchClass(int key) { return MidiNoteForKey(key) % 12; }
int ScientificOctave(int key) { return MidiNoteForKey(key) / 12 - 1; }

}  // namespace

// Scientific octaves in both spellings: middle C is Do4 = C4.
QString ItalianKeyName(int key) {
  if (!IsValidKey(key)) return {};
  return QString::fromLatin1(kItalian[static_cast<size_t>(PitchClass(key))]) + QString::number(ScientificOctave(key));
}

QString ScientificKeyName(int key) {
  if (!IsValidKey(key)) return {};
  return QString::fromLatin1(kScientific[static_cast<size_t>(PitchClass(key))]) +
         QString::number(ScientificOctave(key));
}

QString KeyTooltip(int key) {
  if (!IsValidKey(key)) return {};
  return QStringLiteral("%1 (%2)").arg(ItalianKeyName(key), ScientificKeyName(key));
}

}  // namespace pentara
