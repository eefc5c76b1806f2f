// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GraceNoteEntry.h"

namespace pentara {

void GraceNoteEntry::SetArmed(bool armed) {
  // Setting the state it already has tells nobody, so the callback hears real changes only.
  if (armed_ == armed) return;
  armed_ = armed;
  if (onArmedChanged) onArmedChanged(armed);
}

bool GraceNoteEntry::TakeLetter(int letter, bool black, int* entered) {
  if (!armed_) return false;
  // Disarming comes first, so a grace note that is then refused still uses up the armed state.
  Disarm();
  *entered = commands_.InsertGraceNote(letter, black);
  return true;
}

bool GraceNoteEntry::TakeKey(int key, int* entered) {
  if (!armed_) return false;
  Disarm();
  *entered = commands_.InsertGraceKey(key);
  return true;
}

}  // namespace pentara
