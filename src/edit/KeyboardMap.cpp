// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/KeyboardMap.h"

#include <array>

#include "model/MusicTables.h"

namespace pentara {

namespace {

// Turns Qt key codes and modifiers into editor intents by searching one table, and a note letter
// into a piano key. MapKey gives a note's letter without an octave; KeyForLetter finds the octave
// from the key entered before. It counts white keys seven to the octave, so that the distance
// between letters is a plain subtraction. No state is kept between calls.
constexpr int kNone = Qt::NoModifier;
constexpr int kShift = Qt::ShiftModifier;
constexpr int kCtrl = Qt::ControlModifier;
constexpr int kAlt = Qt::AltModifier;
// Flags outside this mask are dropped before the comparison. Meta is in it though no row uses it,
// so a press with Meta held matches nothing instead of acting as the plain key.
constexpr int kMatchedModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

constexpr KeyIntent Do(KeyAction action, int value = 0) { return {action, value, false, false}; }
constexpr KeyIntent Letter(int letter, bool black, bool insert) { return {KeyAction::Note, letter, black, insert}; }

// Shift+digit arrives as the shifted character of the layout: US (! @ # $ %),
// Italian (! " £ $ %) and German (! " § $ %) are taken, and the plain digit with
// Shift for platforms that report it so.
constexpr KeyBinding kKeyTable[] = {
    {Qt::Key_C, kNone, Letter(0, false, false)},
    {Qt::Key_D, kNone, Letter(1, false, false)},
    {Qt::Key_E, kNone, Letter(2, false, false)},
    {Qt::Key_F, kNone, Letter(3, false, false)},
    {Qt::Key_G, kNone, Letter(4, false, false)},
    {Qt::Key_A, kNone, Letter(5, false, false)},
    {Qt::Key_B, kNone, Letter(6, false, false)},
    {Qt::Key_C, kShift, Letter(0, true, false)},
    {Qt::Key_D, kShift, Letter(1, true, false)},
    {Qt::Key_E, kShift, Letter(2, true, false)},
    {Qt::Key_F, kShift, Letter(3, true, false)},
    {Qt::Key_G, kShift, Letter(4, true, false)},
    {Qt::Key_A, kShift, Letter(5, true, false)},
    {Qt::Key_B, kShift, Letter(6, true, false)},
    {Qt::Key_C, kCtrl, Letter(0, false, true)},
    {Qt::Key_D, kCtrl, Letter(1, false, true)},
    {Qt::Key_E, kCtrl, Letter(2, false, true)},
    {Qt::Key_F, kCtrl, Letter(3, false, true)},
    {Qt::Key_G, kCtrl, Letter(4, false, true)},
    {Qt::Key_A, kCtrl, Letter(5, false, true)},
    {Qt::Key_B, kCtrl, Letter(6, false, true)},
    {Qt::Key_C, kCtrl | kShift, Letter(0, true, true)},
    {Qt::Key_D, kCtrl | kShift, Letter(1, true, true)},
    {Qt::Key_E, kCtrl | kShift, Letter(2, true, true)},
    {Qt::Key_F, kCtrl | kShift, Letter(3, true, true)},
    {Qt::Key_G, kCtrl | kShift, Letter(4, true, true)},
    {Qt::Key_A, kCtrl | kShift, Letter(5, true, true)},
    {Qt::Key_B, kCtrl | kShift, Letter(6, true, true)},

    {Qt::Key_1, kNone, Do(KeyAction::NoteValue, 0)},
    {Qt::Key_2, kNone, Do(KeyAction::NoteValue, 1)},
    {Qt::Key_3, kNone, Do(KeyAction::NoteValue, 2)},
    {Qt::Key_4, kNone, Do(KeyAction::NoteValue, 3)},
    {Qt::Key_5, kNone, Do(KeyAction::NoteValue, 4)},
    {Qt::Key_1, kShift, Do(KeyAction::RestValue, 0)},
    {Qt::Key_2, kShift, Do(KeyAction::RestValue, 1)},
    {Qt::Key_3, kShift, Do(KeyAction::RestValue, 2)},
    {Qt::Key_4, kShift, Do(KeyAction::RestValue, 3)},
    {Qt::Key_5, kShift, Do(KeyAction::RestValue, 4)},
    {Qt::Key_Exclam, kShift, Do(KeyAction::RestValue, 0)},
    {Qt::Key_At, kShift, Do(KeyAction::RestValue, 1)},
    {Qt::Key_QuoteDbl, kShift, Do(KeyAction::RestValue, 1)},
    {Qt::Key_NumberSign, kShift, Do(KeyAction::RestValue, 2)},
    {Qt::Key_sterling, kShift, Do(KeyAction::RestValue, 2)},
    {Qt::Key_section, kShift, Do(KeyAction::RestValue, 2)},
    {Qt::Key_Dollar, kShift, Do(KeyAction::RestValue, 3)},
    {Qt::Key_Percent, kShift, Do(KeyAction::RestValue, 4)},
    {Qt::Key_0, kNone, Do(KeyAction::EnterRest)},
    {Qt::Key_R, kNone, Do(KeyAction::EnterRest)},

    {Qt::Key_Backspace, kNone, Do(KeyAction::DeleteBackward)},
    {Qt::Key_Delete, kNone, Do(KeyAction::DeleteForward)},
    {Qt::Key_Escape, kNone, Do(KeyAction::ClearSelection)},
    {Qt::Key_Left, kNone, Do(KeyAction::SelectPrevious)},
    {Qt::Key_Right, kNone, Do(KeyAction::SelectNext)},
    {Qt::Key_Home, kNone, Do(KeyAction::SelectFirst)},
    {Qt::Key_End, kNone, Do(KeyAction::SelectLast)},
    {Qt::Key_Up, kNone, Do(KeyAction::SemitoneUp)},
    {Qt::Key_Down, kNone, Do(KeyAction::SemitoneDown)},
    {Qt::Key_Space, kNone, Do(KeyAction::PlayOrStop)},

    {Qt::Key_N, kCtrl, Do(KeyAction::NewScore)},
    {Qt::Key_O, kCtrl, Do(KeyAction::OpenScore)},
    {Qt::Key_S, kCtrl, Do(KeyAction::SaveScore)},
    {Qt::Key_S, kCtrl | kShift, Do(KeyAction::SaveScoreAs)},
    {Qt::Key_P, kCtrl, Do(KeyAction::PrintPage)},
    {Qt::Key_Q, kCtrl, Do(KeyAction::Exit)},
    {Qt::Key_Z, kCtrl, Do(KeyAction::Undo)},
    {Qt::Key_Z, kCtrl | kShift, Do(KeyAction::Redo)},
    {Qt::Key_Y, kCtrl, Do(KeyAction::Redo)},

    // "+" is Shift+= on some layouts and a key of its own on others.
    {Qt::Key_Period, kNone, Do(KeyAction::ToggleDot)},
    {Qt::Key_Plus, kNone, Do(KeyAction::ToggleTie)},
    {Qt::Key_Plus, kShift, Do(KeyAction::ToggleTie)},
    {Qt::Key_3, kCtrl, Do(KeyAction::ToggleTriplet)},
    {Qt::Key_Up, kAlt, Do(KeyAction::RespellUp)},
    {Qt::Key_Down, kAlt, Do(KeyAction::RespellDown)},
};

// Diatonic position of a white key: 7 per octave, C = 0 .. B = 6 within it.
constexpr std::array<int, 12> kLetterOfPitchClass = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
constexpr std::array<int, 7> kPitchClassOfLetter = {0, 2, 4, 5, 7, 9, 11};

// A black key gets the position of the white key below it, as both share a letter in the table.
// Middle C, MIDI note 60, gives 60 / 12 * 7 + 0 = 35.
int DiatonicOf(int key) {
  const int midi = MidiNoteForKey(key);
  return (midi / 12) * 7 + kLetterOfPitchClass[static_cast<size_t>(midi % 12)];
}

// Goes back from a position to the number of a white key. The result may lie off the keyboard, so
// it has to be checked with IsValidKey. Position 39 is 5 * 12 + 7 = MIDI note 67, G4.
int KeyOfDiatonic(int diatonic) {
  const int midi = (diatonic / 7) * 12 + kPitchClassOfLetter[static_cast<size_t>(diatonic % 7)];
  return midi - MidiBaseNote;
}

constexpr int kMiddleC = 8;  // C4: the first note of a score is taken from C4..B4

}  // namespace

std::span<const KeyBinding> KeyBindings() { return kKeyTable; }

KeyIntent MapKey(int qtKey, Qt::KeyboardModifiers modifiers) {
  const int mods = static_cast<int>(modifiers.toInt()) & kMatchedModifiers;
  for (const KeyBinding& row : kKeyTable) {
    // The modifiers must match exactly, so Ctrl+Shift+Z is not taken for Ctrl+Z.
    if (row.key == qtKey && row.modifiers == mods) return row.intent;
  }
  return {};
}

int KeyForLetter(int letter, bool black, int previousKey) {
  if (letter < 0 || letter >= kLetterCount) return 0;
  int white = 0;
  if (!IsValidKey(previousKey)) {
    // Position 35 plus a letter 0..6 stays in the octave of middle C: B gives 41, B4.
    white = KeyOfDiatonic(DiatonicOf(kMiddleC) + letter);
  } else {
    // A black key is written as the white key below it.
    const int from = DiatonicOf(IsBlackKey(previousKey) ? previousKey - 1 : previousKey);
    // A C++ remainder takes the sign of the dividend, so 7 is added before the second % 7. From G
    // (4) to C (0): -4 + 7 = 3 steps up.
    const int up = ((letter - from % 7) % 7 + 7) % 7;  // steps up to the letter, 0..6
    // Up to three steps the letter above is the nearer one, from four on the one below. From C4
    // (35), F is 3 up at 38, while G is 4 up and so becomes 35 + 4 - 7 = 32, G3.
    const int near = up <= 3 ? from + up : from + up - 7;
    const int other = up <= 3 ? near - 7 : near + 7;
    white = KeyOfDiatonic(near);
    // At the edge of the keyboard the nearer key may not exist: from F3 (31), E would be 30, one
    // below the first key, so 37, E4, is taken.
    if (!IsValidKey(white)) white = KeyOfDiatonic(other);
  }
  if (!IsValidKey(white)) return 0;
  if (!black) return white;
  // For E and B the next key up is white, so the test gives 0 instead of entering another letter.
  return IsBlackKey(white + 1) ? white + 1 : 0;
}

}  // namespace pentara
