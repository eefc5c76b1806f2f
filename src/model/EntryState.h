// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace pentara {

// The selections and the state of the note being entered, shared by note entry,
// stamping, rest insertion and the document commands.
struct EntryState {
  int16_t KeyNumber = 0;
  int16_t SelectedDuration = 2;
  int16_t NoteSelectorIndex = 2;
  int16_t SelectedRestDuration = 2;
  int16_t RestSelectorIndex = 2;
  int16_t CurrentRestOffset = 7;
  int16_t CurrentSharp = 0;
  int16_t CurrentSharpOffset = 0;
  int16_t CurrentNoteOffset = 33;
  int16_t CurrentGlyph = 0;
  // Sets KeyNumber and the sharp, offsets and glyph of a note on key with the
  // selected note value, from the key tables.
  void TakeKey(int key);
  // kFlagOn while a score file is being read: rest insertion then only draws.
  int16_t Loading = 0;
};

}  // namespace pentara
