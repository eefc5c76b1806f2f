// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Spelling.h"

#include <cstdlib>

#include "model/MusicTables.h"

namespace pentara {

namespace {

constexpr int kNaturalPitchClass[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kSharpOrder[7] = {3, 0, 4, 1, 5, 2, 6};  // F C G D A E B
constexpr int kFlatOrder[7] = {6, 2, 5, 1, 4, 0, 3};   // B E A D G C F

int Mod(int a, int n) { return ((a % n) + n) % n; }

// The letter whose natural pitch class is `pitchClass`, or -1.
int StepOfNatural(int pitchClass) {
  for (int s = 0; s < 7; ++s) {
    if (kNaturalPitchClass[s] == pitchClass) return s;
  }
  return -1;
}

}  // namespace

int MidiOfKey(int key) { return MidiNoteForKey(key); }

int UnspelledAlter(int key) { return IsBlackKey(key) ? 1 : 0; }

int AlterForKey(int key, int keyFifths) {
  if (!IsBlackKey(key)) return 0;
  return keyFifths < 0 ? -1 : 1;
}

bool CanSpell(int key, int alter) {
  if (alter < -2 || alter > 2) return false;
  return StepOfNatural(Mod(MidiOfKey(key) - alter, 12)) >= 0;
}

int WrittenAlter(int key, const EventExtras& extras) {
  if (extras.spelled && CanSpell(key, extras.alter)) return extras.alter;
  return UnspelledAlter(key);
}

Pitch SpellKey(int key, int alter) {
  if (!CanSpell(key, alter)) alter = UnspelledAlter(key);
  const int natural = MidiOfKey(key) - alter;
  return Pitch{StepOfNatural(Mod(natural, 12)), alter, natural / 12 - 1};
}

Pitch SpelledPitch(int key, const EventExtras& extras) { return SpellKey(key, WrittenAlter(key, extras)); }

int NextSpelling(int key, int alter, int direction) {
  for (int i = 1; i <= 3; ++i) {
    const int candidate = Mod(alter + 1 + direction * i, 3) - 1;
    if (candidate != alter && CanSpell(key, candidate)) return candidate;
  }
  return alter;
}

int KeySignatureAlter(int step, int keyFifths) {
  for (int i = 0; i < std::abs(keyFifths) && i < 7; ++i) {
    if ((keyFifths > 0 ? kSharpOrder[i] : kFlatOrder[i]) == step) return keyFifths > 0 ? 1 : -1;
  }
  return 0;
}

std::vector<int> KeySignatureSteps(int keyFifths) {
  std::vector<int> steps;
  for (int i = 0; i < std::abs(keyFifths) && i < 7; ++i)
    steps.push_back(keyFifths > 0 ? kSharpOrder[i] : kFlatOrder[i]);
  return steps;
}

int TransposedKey(int keyFifths, int semitones) {
  // A semitone up is seven fifths up; of the keys with the same tonic pitch,
  // take the one with the fewest accidentals (6 sharps and 6 flats tie: sharps
  // when going up).
  int fifths = Mod(keyFifths + 7 * semitones + 6, 12) - 6;  // -6..5
  if (fifths == -6 && semitones > 0) fifths = 6;
  return fifths;
}

}  // namespace pentara
