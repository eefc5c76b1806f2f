// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a key of the keyboard is written in other notation formats. A black key is
// spelled as the white key below it with a sharp, as the editor draws it.
namespace pentara {

struct SpelledPitch {
  char step = 'C';  // 'A'..'G'
  int alter = 0;    // 1 for a sharp, else 0
  int octave = 4;   // scientific pitch notation: middle C (key 8) is C4
};

// Key 1..36 (F3..E6).
SpelledPitch SpellKey(int key);

}  // namespace pentara
