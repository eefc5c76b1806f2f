// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard map, the letter-to-key rule and the key names.
#include <gtest/gtest.h>

#include <QKeySequence>

#include "edit/EventSelection.h"
#include "edit/KeyNames.h"
#include "edit/KeyboardMap.h"

namespace pentara {
namespace {

TEST(KeyboardMap, KeyPressesMeanWhatTheTableSays) {
  using A = KeyAction;
  const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    KeyIntent intent;
  };
  const Case cases[] = {
      {Qt::Key_C, none, {A::Note, 0, false, false}},
      {Qt::Key_B, none, {A::Note, 6, false, false}},
      {Qt::Key_F, shift, {A::Note, 3, true, false}},
      // Ctrl+letter is no insertion: the clipboard and the selection have Ctrl.
      {Qt::Key_C, ctrl, {A::Copy}},
      {Qt::Key_X, ctrl, {A::Cut}},
      {Qt::Key_V, ctrl, {A::Paste}},
      {Qt::Key_A, ctrl, {A::SelectAll}},
      {Qt::Key_G, ctrl, {}},
      {Qt::Key_A, ctrl | shift, {}},
      {Qt::Key_Insert, none, {A::ToggleInsert}},
      {Qt::Key_Left, shift, {A::ExtendPrevious}},
      {Qt::Key_Right, shift, {A::ExtendNext}},
      {Qt::Key_Up, ctrl, {A::OctaveUp}},
      {Qt::Key_Down, ctrl, {A::OctaveDown}},
      {Qt::Key_1, none, {A::NoteValue, 0}},
      {Qt::Key_5, Qt::KeypadModifier, {A::NoteValue, 4}},  // keypad digits count as digits
      {Qt::Key_Exclam, shift, {A::RestValue, 0}},          // Shift+1, US and Italian
      {Qt::Key_At, shift, {A::RestValue, 1}},              // Shift+2, US
      {Qt::Key_QuoteDbl, shift, {A::RestValue, 1}},        // Shift+2, Italian
      {Qt::Key_sterling, shift, {A::RestValue, 2}},        // Shift+3, Italian
      {Qt::Key_Percent, shift, {A::RestValue, 4}},
      {Qt::Key_4, shift, {A::RestValue, 3}},
      {Qt::Key_0, none, {A::EnterRest}},
      {Qt::Key_R, none, {A::EnterRest}},
      {Qt::Key_Backspace, none, {A::DeleteBackward}},
      {Qt::Key_Delete, none, {A::DeleteForward}},
      {Qt::Key_Escape, none, {A::ClearSelection}},
      {Qt::Key_Left, none, {A::SelectPrevious}},
      {Qt::Key_Right, none, {A::SelectNext}},
      {Qt::Key_Home, none, {A::SelectFirst}},
      {Qt::Key_End, none, {A::SelectLast}},
      {Qt::Key_Up, none, {A::SemitoneUp}},
      {Qt::Key_Down, none, {A::SemitoneDown}},
      {Qt::Key_Space, none, {A::PlayOrStop}},
      {Qt::Key_N, ctrl, {A::NewScore}},
      {Qt::Key_O, ctrl, {A::OpenScore}},
      {Qt::Key_S, ctrl, {A::SaveScore}},
      {Qt::Key_P, ctrl, {A::PrintPage}},
      {Qt::Key_Q, ctrl, {A::Exit}},
      {Qt::Key_Z, ctrl, {A::Undo}},
      {Qt::Key_Z, ctrl | shift, {A::Redo}},
      {Qt::Key_Y, ctrl, {A::Redo}},
      // Left alone: other letters, Alt combinations, a plain N, Ctrl with a digit.
      {Qt::Key_H, none, {}},
      {Qt::Key_N, none, {}},
      {Qt::Key_C, Qt::AltModifier, {}},
      {Qt::Key_1, ctrl, {}},
      {Qt::Key_Z, none, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key | c.mods.toInt()).toString().toStdString());
    EXPECT_EQ(MapKey(c.key, c.mods), c.intent);
  }
}

TEST(KeyboardMap, LettersTakeTheNearestWhiteKeyWithinTheKeyboard) {
  enum { C, D, E, F, G, A, B };
  struct Case {
    const char* name;
    int letter;
    bool black;
    int previous;
    int key;
  };
  const Case cases[] = {
      {"first note C", C, false, 0, 8},                  // C4
      {"first note B", B, false, 0, 19},                 // B4
      {"a second down", B, false, 8, 7},                 // C4 -> B3
      {"a fourth up", C, false, 15, 20},                 // G4 -> C5
      {"a fifth up is a fourth down", A, false, 10, 5},  // D4 -> A3
      {"F to B is up", B, false, 13, 19},                // F4 -> B4
      {"unison", E, false, 12, 12},
      {"from a black key", D, false, 9, 10},             // C#4 counts as C4 -> D4
      {"above E6: the octave below", F, false, 36, 25},  // E6 -> F5
      {"below F3: the octave above", E, false, 1, 12},   // F3 -> E4
      {"sharp", F, true, 15, 14},                        // G4 -> F4 -> F#4
      {"sharp at the top", C, true, 34, 33},             // D6 -> C6 -> C#6
      {"no black key above E", E, true, 12, 0},
      {"no black key above B", B, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KeyForLetter(c.letter, c.black, c.previous), c.key);
  }
}

TEST(KeyNames, ItalianOctavesAreOneLower) {
  EXPECT_EQ(KeyTooltip(8), "Do4 (C4)");
  EXPECT_EQ(KeyTooltip(1), "Fa3 (F3)");
  EXPECT_EQ(KeyTooltip(2), "Fa#3 (F#3)");
  EXPECT_EQ(KeyTooltip(31), "Si5 (B5)");
  EXPECT_EQ(KeyTooltip(36), "Mi6 (E6)");
  EXPECT_EQ(KeyTooltip(0), "");
}

TEST(EventSelection, MovesStayWithinTheScore) {
  EventSelection s;
  s.MoveNext(3);
  EXPECT_EQ(s.Index(), 0);  // Right without a selection selects nothing
  s.MovePrevious(3);
  EXPECT_EQ(s.Index(), 3);  // Left without one takes the last event
  s.MoveNext(3);
  EXPECT_EQ(s.Index(), 3);
  s.MoveFirst(3);
  s.MovePrevious(3);
  EXPECT_EQ(s.Index(), 1);
  s.Select(4, 3);
  EXPECT_TRUE(s.IsEmpty());
  s.MoveLast(0);
  EXPECT_TRUE(s.IsEmpty());
}

}  // namespace
}  // namespace pentara
