// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values of the ABC header fields the score keeps: K: (key and mode, with
// explicit accidentals), M: (metre, C and C| included), L: (unit note length)
// and Q: (tempo), read from the text after the field's colon.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/Fraction.h"
#include "model/ScoreProperties.h"

namespace pentara {

struct AbcKey {
  // The alteration the signature gives each letter C D E F G A B (-2..2).
  std::array<int, 7> alters{};
  // The key signature of -7..7 fifths the score keeps: the one with the same
  // alterations when there is one, else the nearest to the named key.
  int fifths = 0;
  // False when no key signature of -7..7 fifths has exactly these alterations
  // (explicit accidentals that no key has, a key of eight sharps).
  bool standard = true;
};

// Tonic A-G with # or b, a mode (major, minor or m, Ionian, Dorian, Phrygian,
// Lydian, Mixolydian, Aeolian, Locrian; three letters are enough, any case),
// "exp" for explicit accidentals only, then accidentals such as ^f _b =c;
// "none", HP and Hp; clef= and other name=value words are ignored. Nothing for
// a key it does not understand.
std::optional<AbcKey> ParseAbcKey(std::string_view value);

struct AbcMetre {
  Metre metre;         // beats == 0: none (M:none or a free metre)
  Fraction barLength;  // for the default unit note length; zero for none
};
// "C" (4/4), "C|" (2/2), "none", "N/M" and "(2+3)/8" alike; nothing for text it does not understand.
std::optional<AbcMetre> ParseAbcMetre(std::string_view value);

// "1/8", "1/16", "1"; nothing unless a positive fraction.
std::optional<Fraction> ParseAbcUnitLength(std::string_view value);

// Quarter notes per minute of "1/4=120", "3/8=60", "\"Allegro\" 1/4=120", or
// the old "120" (in unit note lengths); nothing when the field names no speed.
std::optional<double> ParseAbcTempo(std::string_view value, Fraction unitLength);

// A text field (T:, C:) as UTF-8: ABC's mnemonics for accented letters (\'e
// \`a \^o \"u \~n \cc \oa \ss \ae \oe \/o) and \uXXXX become the letters,
// \\ a backslash and \% a percent sign; everything else stays as written.
std::string DecodeAbcText(std::string_view text);
// The other way round for the writer: only the backslash and the percent sign
// (a comment) need escaping.
std::string EncodeAbcText(std::string_view text);

// The major key of -7..7 fifths as K: writes it: "Eb", "C", "F#".
std::string AbcMajorKeyName(int fifths);

// The key signature's alterations of -7..7 fifths, or beyond (eight sharps
// gives F a double sharp).
std::array<int, 7> SignatureAlters(int fifths);

// Step 0..6 (C..B) of a note letter of either case, -1 for another character.
int StepOfLetter(char c);

}  // namespace pentara
