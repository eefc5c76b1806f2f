// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a note is written: a letter (step), an alteration and an octave, and the
// key signature's alteration of each letter.
#include <vector>

#include "model/EventExtras.h"

namespace pentara {

struct Pitch {
  int step = 0;    // 0..6 for C D E F G A B
  int alter = 0;   // -2..2: flats below zero, sharps above
  int octave = 4;  // scientific pitch notation: middle C is C4

  bool operator==(const Pitch&) const = default;
  char StepLetter() const { return "CDEFGAB"[step]; }
};

// MIDI note of key 1..36 (F3..E6).
int MidiOfKey(int key);

// The alteration a note of `key` is written with when it is not spelled: a black
// key as a sharp (the white key below with a sharp), a white key natural.
int UnspelledAlter(int key);
// The alteration a note entered in the key of `keyFifths` gets: a black key as a
// flat in flat keys, as a sharp in sharp keys and in C; a white key natural.
int AlterForKey(int key, int keyFifths);
// The alteration the event is written with.
int WrittenAlter(int key, const EventExtras& extras);

// The pitch of `key` written with `alter`; a spelling that does not fit the key
// (an alteration that names no letter) is taken as UnspelledAlter.
Pitch SpellKey(int key, int alter);
Pitch SpelledPitch(int key, const EventExtras& extras);
// True when `key` can be written with `alter` (-1..1 names a letter for it).
bool CanSpell(int key, int alter);
// The next spelling of `key` among flats, naturals and sharps (-1, 0, 1) after
// `alter`, upwards (+1) or downwards (-1), wrapping round; `alter` itself when
// there is no other.
int NextSpelling(int key, int alter, int direction);

// The key signature's alteration of letter 0..6: +1 for the first `fifths` of
// F C G D A E B, -1 for the first `-fifths` of B E A D G C F.
int KeySignatureAlter(int step, int keyFifths);
// The letters of the key signature in the order they are written.
std::vector<int> KeySignatureSteps(int keyFifths);

// The key (-7..7 fifths) that `keyFifths` becomes transposed by `semitones`,
// the one of fewest accidentals among enharmonic choices.
int TransposedKey(int keyFifths, int semitones);

}  // namespace pentara
