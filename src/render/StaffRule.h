// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a note stands on the staff. Rows are counted from the band top (the
// staff's top line is band top + 3): the middle row of a note's head sits at
// 27 - 3 x steps, steps counted in letters from E4 (the bottom line).
#include <vector>

#include "model/EventExtras.h"

namespace pentara {

inline constexpr int kBottomLineRow = 27;   // E4
inline constexpr int kTopLineRow = 3;       // F5
inline constexpr int kStemUpHeadRow = 21;   // middle row of the head in a stem-up glyph
inline constexpr int kStemDownHeadRow = 3;  // middle row of the head in a stem-down glyph
inline constexpr int kHeadLeft = 1;         // head columns 1..8 of every note glyph
inline constexpr int kHeadRight = 8;
inline constexpr int kFirstStemDownStep = 4;  // B4, the middle line

// The row (below the band top) of the line or space `steps` letters above E4.
constexpr int StaffRow(int steps) { return kBottomLineRow - 3 * steps; }

struct NotePlacement {
  int steps = 0;          // letters above E4 of the written pitch
  int alter = 0;          // its alteration, -1..1
  bool stemDown = false;  // B4 and up
  int glyph = 0;          // index into NoteGlyphFiles
  int noteOffset = 0;     // glyph top below the band top
  int headRow = 0;        // middle row of the head below the band top
};

// The placement of a note of key 1..36 and duration index 0..4, written as its
// extras spell it.
NotePlacement PlaceNote(int key, int duration, const EventExtras& extras);

// Rows (below the band top) of the ledger lines a head `steps` letters above E4
// needs: +33, +39, +45 below the staff, -3, -9, -15 above.
std::vector<int> LedgerRows(int steps);

// The row of an accidental picture that stands on the head's middle row: the
// sharp and the natural are centred on it, the flat's bowl is.
enum class AccidentalSign : int { kSharp, kFlat, kNatural };
int AccidentalAnchorRow(AccidentalSign sign);

// The letters above E4 of the key signature's accidentals, in the order they
// are written on a treble staff (sharps F5 C5 G5 D5 A4 E5 B4, flats B4 E5 A4 D5
// G4 C5 F4).
std::vector<int> KeySignaturePlaces(int keyFifths);

}  // namespace pentara
