// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/EntryState.h"

#include "model/MusicTables.h"

namespace pentara {

void EntryState::TakeKey(int key) {
  // Key 0 (a rest) or one outside 1..36 leaves all fields as they were.
  if (!IsValidKey(key)) return;
  const auto k = static_cast<std::size_t>(key);
  KeyNumber = static_cast<int16_t>(key);
  CurrentSharpOffset = SharpOffset[k];
  CurrentSharp = BlackKeyFlags[k];
  CurrentNoteOffset = KeyOffset[k];
  // Depends on the value selected now: with index 2, key 18 gives glyph 2, key 19 glyph 7.
  CurrentGlyph = static_cast<int16_t>(NoteGlyphIndex(key, NoteSelectorIndex));
}

}  // namespace pentara
