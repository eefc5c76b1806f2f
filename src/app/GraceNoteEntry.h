// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ctrl+G arms a grace note for the next note entered, whichever way it comes: a
// typed letter, a click on a piano key or a note played on the MIDI keyboard.
// There is one armed state; the first of them takes it and enters an
// acciaccatura instead of an ordinary note, and the note after it is ordinary
// again. Any other command gives it up (the window disarms it).
#include <functional>

#include "app/MarkCommands.h"

namespace pentara {

class Platform;
class ScoreDocument;

class GraceNoteEntry {
 public:
  GraceNoteEntry(ScoreDocument& document, Platform& platform) : commands_(document, platform) {}

  void Arm() { SetArmed(true); }
  void Disarm() { SetArmed(false); }
  bool Armed() const { return armed_; }
  // Told when the armed state changes (the window shows it).
  std::function<void(bool armed)> onArmedChanged;

  // When armed: disarms and enters the grace note, of the key of that letter
  // nearest to the note it leads to (a typed letter) or of this key (a piano key,
  // a played note). Returns true when the entry was taken for a grace note, put
  // in or refused; false when nothing was armed and the note is an ordinary one.
  // `*entered` is the grace note's index, or 0 when none was put in.
  bool TakeLetter(int letter, bool black, int* entered);
  bool TakeKey(int key, int* entered);

 private:
  void SetArmed(bool armed);

  MarkCommands commands_;
  bool armed_ = false;
};

}  // namespace pentara
