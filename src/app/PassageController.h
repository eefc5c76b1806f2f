// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Editing a passage: the range selection, the clipboard, the insert mode and the
// changes that apply to every selected event at once (value, dot, deletion,
// transposition), each one undo step on the document. No widgets: the window
// and the keyboard call it, tests drive it with a fake platform.
#include <QString>
#include <functional>

#include "edit/EventList.h"
#include "edit/Transposition.h"

namespace pentara {

class Platform;
class ScoreDocument;

class PassageController {
 public:
  PassageController(ScoreDocument& document, Platform& platform);
  PassageController(const PassageController&) = delete;
  PassageController& operator=(const PassageController&) = delete;

  // Told after the selection changed without a change of the events (the mark
  // is drawn again).
  std::function<void()> onSelectionChanged;
  // Told when the insert mode is switched (the status bar).
  std::function<void(bool on)> onInsertModeChanged;

  // Selection: Ctrl+A, Shift+Left/Right, Shift+click on event `index`.
  void SelectAll();
  void ExtendPrevious();
  void ExtendNext();
  void ExtendTo(int index);

  // Clipboard: the selected events as score-file text. Paste goes in before the
  // selection, or at the end when nothing is selected, and selects what it put.
  void Copy();
  void Cut();
  void Paste();

  // Insert: typed and clicked notes go in before the selection.
  bool InsertMode() const { return insertMode_; }
  void ToggleInsertMode();

  // Changes of the selected passage; each returns false, changing nothing, when
  // fewer than two events are selected (the single-event paths take those).
  bool DeletePassage();
  bool SetNoteValue(int duration);  // the notes take the value, rests stay
  bool SetRestValue(int duration);  // the rests take the value, notes stay
  bool StepSemitones(int step);     // nothing when a note would leave F3..E6
  // The dot on every selected event, or off when all have one (one or more events).
  void ToggleDot();

  // Ctrl+Up/Down: the selection (or the selected event) an octave up or down.
  void MoveOctave(bool down);
  // "Trasponi...": the selection, or with wholeScore every event; changeKey moves
  // the key signature as well. One undo step; a notice says how many notes were
  // moved by an octave to stay on the keyboard.
  void Transpose(Interval interval, bool down, bool wholeScore, bool changeKey);

 private:
  bool HasSelection() const;
  void TransposeNow(Interval interval, bool down, bool wholeScore, bool changeKey, bool notify);
  // Events first..last become `events` as one step; the passage stays selected.
  void ReplaceEvents(int first, const EventList& events, const QString& text);
  void Reselect(int first, int last);
  EventList Selected() const;

  ScoreDocument& document_;
  Platform& platform_;
  bool insertMode_ = false;
};

// "N note spostate di un'ottava per restare nell'estensione".
QString MovedByOctaveNotice(int count);

}  // namespace pentara
