// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer keyboard: which key press does what, as one table, and the piano
// key that a typed note letter stands for.
#include <Qt>
#include <span>

namespace pentara {

enum class KeyAction {
  None,
  Note,            // letter: C D E F G A B (value 0..6)
  NoteValue,       // digits 1..5: note value 0..4, as the upper selector row
  RestValue,       // Shift+1..5: rest value 0..4, as the lower selector row
  EnterRest,       // 0 and R: "Inserisci Pausa"
  DeleteBackward,  // Backspace: "Cancella nota"
  DeleteForward,   // Delete
  ClearSelection,  // Esc
  SelectPrevious,  // Left
  SelectNext,      // Right
  SelectFirst,     // Home
  SelectLast,      // End
  SemitoneUp,      // Up
  SemitoneDown,    // Down
  PlayOrStop,      // Space
  NewScore,        // Ctrl+N
  OpenScore,       // Ctrl+O
  SaveScore,       // Ctrl+S
  SaveScoreAs,     // Ctrl+Shift+S
  PrintPage,       // Ctrl+P
  Exit,            // Ctrl+Q
  Undo,            // Ctrl+Z
  Redo,            // Ctrl+Shift+Z, Ctrl+Y
  ToggleDot,       // .: "Punto"
  ToggleTie,       // +: "Legatura"
  ToggleTriplet,   // Ctrl+3: "Terzina"
  RespellUp,       // Alt+Up: the selected note spelled enharmonically
  RespellDown,     // Alt+Down
};

struct KeyIntent {
  KeyAction action = KeyAction::None;
  int value = 0;        // the letter (0 = C .. 6 = B) or the value index (0..4)
  bool black = false;   // Shift+letter: the black key above the white one
  bool insert = false;  // Ctrl+letter: insert before the selection instead of replacing it
  bool operator==(const KeyIntent&) const = default;
};

// One key of the map: a Qt key code, the Shift/Ctrl modifiers it needs, and what
// it does.
struct KeyBinding {
  int key;
  int modifiers;
  KeyIntent intent;
};

// Every key the map knows, in the order of its table (the sheet of shortcuts
// lists them from here). Shift+digit also arrives as the shifted character of a
// layout (!, ", £ ...): those rows follow the plain ones.
std::span<const KeyBinding> KeyBindings();

// What a key press means; KeyAction::None for keys the editor leaves alone.
// The keypad modifier is ignored, so keypad digits count as digits.
KeyIntent MapKey(int qtKey, Qt::KeyboardModifiers modifiers);

// Letter indices C = 0 .. B = 6.
inline constexpr int kLetterCount = 7;

// The piano key (1..36) a typed letter enters: the white key of that name a step
// of at most a fourth up or down from previousKey (a black key counts as the white
// key below it), or the other octave when that one lies outside F3..E6. Without a
// previous note (previousKey 0) it is taken from C4..B4. With black, the black key
// above that white key; 0 when there is none (E and B).
int KeyForLetter(int letter, bool black, int previousKey);

}  // namespace pentara
