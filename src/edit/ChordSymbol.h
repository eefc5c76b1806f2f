// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Chord symbols as a lead sheet writes them above the notes: a root A-G with an
// optional sharp or flat, a kind, and an optional bass after "/" ("F#m7/C#").
#include <string>
#include <string_view>
#include <vector>

#include "model/Result.h"

namespace pentara {

enum class ChordKind {
  kMajor,
  kMinor,
  kDominant7,
  kMajor7,
  kMinor7,
  kDiminished,
  kHalfDiminished,
  kAugmented,
  kSus2,
  kSus4,
  kSixth,
  kNinth,
};

struct ChordSymbol {
  int rootStep = 0;   // 0..6 for C D E F G A B
  int rootAlter = 0;  // -1, 0, 1
  ChordKind kind = ChordKind::kMajor;
  bool hasBass = false;
  int bassStep = 0;
  int bassAlter = 0;

  bool operator==(const ChordSymbol&) const = default;
  // The symbol as the editor writes it: "F#m7/C#", "Bbø", "Eaug".
  std::string Text() const;
  // Semitones above the root of the chord's notes, root first.
  std::vector<int> Intervals() const;
  // Pitch class 0..11 of the root and of the bass (the root's without a bass).
  int RootPitchClass() const;
  int BassPitchClass() const;
};

// Why a symbol could not be read (Result::code()).
enum ChordSymbolFailure : int {
  kChordNoRoot = 1,       // it does not begin with a letter A-G
  kChordUnknownKind = 2,  // what follows the root is no kind the editor knows
  kChordBadBass = 3,      // the part after "/" is not a note A-G
};

// Reads a typed symbol; spaces around it are ignored. Sharps and flats may be
// written "#"/"b" or "♯"/"♭"; kinds as "", "m", "7", "maj7", "m7", "dim", "ø"
// (or "m7b5"), "aug" (or "+"), "sus2", "sus4", "6" and "9". The reason of a
// refusal is the editor's own Italian text.
Result<ChordSymbol> ParseChordSymbol(std::string_view text);

}  // namespace pentara
