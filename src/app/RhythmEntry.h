// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Punto", "Legatura" and "Terzina" toggles beside the note values and the
// enharmonic respelling. With a selection a toggle changes the selected event;
// without one it applies to the notes entered next ("Punto" and "Terzina" stay
// on until turned off, "Legatura" ties the next note entered and turns off).
// Entry at the end goes through here whenever the event entered is more than the
// plain note of the selectors: a dotted value, a triplet, a tie, a flat of the
// key signature, or a value that crosses a bar line and is entered as tied
// notes. Each entry is one undoable command.
#include <functional>

#include "edit/EntryFields.h"

namespace pentara {

class Editor;
class Platform;
class ScoreDocument;

class RhythmEntry {
 public:
  RhythmEntry(Editor& editor, ScoreDocument& document, Platform& platform);
  RhythmEntry(const RhythmEntry&) = delete;
  RhythmEntry& operator=(const RhythmEntry&) = delete;

  // The toggles for the next note entered.
  const RhythmToggles& Toggles() const { return toggles_; }
  // Told when the toggles change (the buttons follow).
  std::function<void()> onTogglesChanged;

  void ToggleDot();
  void ToggleTie();
  void ToggleTriplet();
  // Alt+Up / Alt+Down, "Enarmonia": the selected note written with the next
  // sharp, natural or flat that names its key.
  void Respell(int direction);

  // Entry at the end of the score; false when the plain entry path is to take
  // it (the note or rest as the selectors alone give it, and it fits its bar).
  bool EnterNoteAtEnd(int key, int duration);
  bool EnterRestAtEnd(int duration);

  // What an event inserted before the selection carries: the toggles' dot,
  // triplet and tie, and the key's spelling of a note (key 0: a rest).
  EventExtras InsertedExtras(int key) const;

 private:
  bool EnterAtEnd(int key, int duration);
  // Changes the selected event's extras; false when nothing fit to change is selected.
  bool ChangeSelected(const std::function<bool(EventExtras&, bool rest)>& change, const char* what);
  void SetToggles(const RhythmToggles& toggles);
  void ScrollToLastEvent();

  Editor& editor_;
  ScoreDocument& document_;
  Platform& platform_;
  RhythmToggles toggles_;
};

}  // namespace pentara
