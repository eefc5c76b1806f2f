// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PassageController.h"

#include <QCoreApplication>

#include "app/ScoreDocument.h"
#include "edit/EntryFields.h"
#include "edit/PassageCommands.h"
#include "edit/PassageText.h"
#include "model/MusicTables.h"
#include "model/Spelling.h"
#include "platform/Platform.h"

namespace pentara {

namespace {

// Carries out edits on the selected range of events, numbered from 1. An edit copies the events
// out of the store, changes the copies and pushes one command to the document, so a refused push
// can be reported as a notice with the score as it was. Because a push may disturb the selection,
// the range is worked out beforehand and selected again afterwards where a passage should stay
// marked. Selection changes made here are announced through onSelectionChanged.
QString Tr(const char* text) { return QCoreApplication::translate("PassageController", text); }

// The value and the look of `fields` become those of duration `index`, keeping
// the pitch, its spelling and every mark.
ScoreFields WithDuration(const ScoreFields& fields, int duration) {
  // The fields are built anew for the duration, then the old extras are copied over whole, since
  // the new fields do not carry the event's spelling and marks.
  ScoreFields changed = IsRestFields(fields) ? RestFields(duration) : NoteFields(fields[0], duration);
  changed.extras = fields.extras;
  return changed;
}

}  // namespace

QString MovedByOctaveNotice(int count) {
  if (count == 1) return Tr("1 nota spostata di un'ottava per restare nell'estensione");
  return Tr("%1 note spostate di un'ottava per restare nell'estensione").arg(count);
}

PassageController::PassageController(ScoreDocument& document, Platform& platform)
    : document_(document), platform_(platform) {}

bool PassageController::HasSelection() const {
  const EventSelection& selection = document_.Selection();
  // The upper bound matters as well as emptiness: a selection reaching past the last event would
  // make Selected read beyond the store.
  return !selection.IsEmpty() && selection.Last() <= document_.Store().EventCount();
}

EventList PassageController::Selected() const {
  EventList events;
  if (!HasSelection()) return events;
  const EventSelection& selection = document_.Selection();
  for (int i = selection.First(); i <= selection.Last(); ++i) events.push_back(FieldsOf(document_.Store()[i]));
  return events;
}

void PassageController::Reselect(int first, int last) {
  document_.Selection().SelectRange(first, last, document_.Store().EventCount());
  if (onSelectionChanged) onSelectionChanged();
}

// ---------------------------------------------------------------- selection

void PassageController::SelectAll() { Reselect(1, document_.Store().EventCount()); }

void PassageController::ExtendPrevious() {
  document_.Selection().ExtendPrevious(document_.Store().EventCount());
  if (onSelectionChanged) onSelectionChanged();
}

void PassageController::ExtendNext() {
  document_.Selection().ExtendNext(document_.Store().EventCount());
  if (onSelectionChanged) onSelectionChanged();
}

void PassageController::ExtendTo(int index) {
  document_.Selection().ExtendTo(index, document_.Store().EventCount());
  if (onSelectionChanged) onSelectionChanged();
}

// ---------------------------------------------------------------- clipboard

void PassageController::Copy() {
  if (!HasSelection()) return;
  platform_.SetClipboardText(QString::fromUtf8(PassageText(Selected())));
}

void PassageController::Cut() {
  if (!HasSelection()) return;
  // Copying comes before the deletion, while the events are still there to read. If the deletion
  // is then refused, the clipboard keeps the copied text.
  Copy();
  const EventSelection& selection = document_.Selection();
  const Status pushed =
      document_.Push(DeletePassageCommand(document_.Context(), selection.First(), selection.Last(), Tr("taglia")));
  if (!pushed) platform_.ShowNotice(pushed.reason());
}

void PassageController::Paste() {
  const QString text = platform_.ClipboardText();
  // A blank clipboard is ignored silently, whereas text that cannot be read as a passage produces
  // a notice.
  if (text.trimmed().isEmpty()) return;
  Result<EventList> events = ReadPassageText(text);
  if (!events) {
    platform_.ShowNotice(events.reason());
    return;
  }
  const int count = static_cast<int>(events.value().size());
  // Without a usable selection the position is one past the last event, which appends. Three
  // events pasted before event 5 end up selected as 5..7.
  const int at = HasSelection() ? document_.Selection().First() : document_.Store().EventCount() + 1;
  const Status pushed = document_.Push(InsertPassageCommand(document_.Context(), at, events.value(), Tr("incolla")));
  if (!pushed) {
    platform_.ShowNotice(pushed.reason());
    return;
  }
  Reselect(at, at + count - 1);
}

void PassageController::ToggleInsertMode() {
  insertMode_ = !insertMode_;
  if (onInsertModeChanged) onInsertModeChanged(insertMode_);
}

// ---------------------------------------------------------------- changes

void PassageController::ReplaceEvents(int first, const EventList& events, const QString& text) {
  const int last = first + static_cast<int>(events.size()) - 1;
  const EventSelection& selection = document_.Selection();
  // Read before the push, because the selection may be different afterwards. A single selected
  // event is not reselected here.
  const bool passage = selection.IsPassage();
  const Status pushed = document_.Push(ChangePassageCommand(document_.Context(), first, events, text));
  if (!pushed) {
    platform_.ShowNotice(pushed.reason());
    return;
  }
  if (passage) Reselect(first, last);
}

bool PassageController::DeletePassage() {
  const EventSelection& selection = document_.Selection();
  if (!HasSelection() || !selection.IsPassage()) return false;
  const Status pushed = document_.Push(
      DeletePassageCommand(document_.Context(), selection.First(), selection.Last(), Tr("cancellazione")));
  if (!pushed) platform_.ShowNotice(pushed.reason());
  // True means the request was dealt with as a passage edit, even when the push was refused, so
  // the caller does not go on to the single-event path.
  return true;
}

bool PassageController::SetNoteValue(int duration) {
  if (!HasSelection() || !document_.Selection().IsPassage()) return false;
  EventList events = Selected();
  // The untouched copy lets a change that alters nothing, such as a passage of rests only, pass
  // without adding an undo step.
  const EventList before = events;
  for (ScoreFields& fields : events) {
    if (!IsRestFields(fields)) fields = WithDuration(fields, duration);
  }
  if (events != before) ReplaceEvents(document_.Selection().First(), events, Tr("cambio valore"));
  return true;
}

bool PassageController::SetRestValue(int duration) {
  if (!HasSelection() || !document_.Selection().IsPassage()) return false;
  EventList events = Selected();
  const EventList before = events;
  // The mirror of SetNoteValue: only rests take the duration, and the notes between them stay as
  // they are.
  for (ScoreFields& fields : events) {
    if (IsRestFields(fields)) fields = WithDuration(fields, duration);
  }
  if (events != before) ReplaceEvents(document_.Selection().First(), events, Tr("cambio valore"));
  return true;
}

bool PassageController::StepSemitones(int step) {
  if (!HasSelection() || !document_.Selection().IsPassage()) return false;
  EventList events = Selected();
  bool changed = false;
  for (ScoreFields& fields : events) {
    if (IsRestFields(fields)) continue;
    const int key = fields[0] + step;
    // Leaving here drops the local copies, including notes already moved in this loop, so the
    // passage moves as a whole or not at all.
    if (!IsValidKey(key)) return true;  // F3 and E6 are the ends: the passage stays
    ScoreFields moved = NoteFields(key, fields[1]);
    moved.extras = fields.extras;
    // Spelled by the key, as a single note moved by a semitone is: the old
    // spelling, alteration and all, belonged to the old pitch.
    SpellByKey(moved.extras, key, document_.Properties().keyFifths);
    fields = moved;
    changed = true;
  }
  if (changed) ReplaceEvents(document_.Selection().First(), events, Tr("modifica nota"));
  return true;
}

void PassageController::ToggleDot() {
  if (!HasSelection()) return;
  EventList events = Selected();
  // A mixed passage becomes fully dotted first: dots 1, 0, 1 turn into 1, 1, 1, and the next call
  // clears them all. Any count other than 1 is treated as not dotted and set to 1. At least one
  // event therefore differs each time, and no comparison is needed before pushing.
  bool allDotted = true;
  for (const ScoreFields& fields : events) allDotted = allDotted && fields.extras.dots == 1;
  for (ScoreFields& fields : events) fields.extras.dots = allDotted ? 0 : 1;
  ReplaceEvents(document_.Selection().First(), events, Tr("punto"));
}

// At the ends of the keyboard a note has no octave to move to: it stays, without a notice.
void PassageController::MoveOctave(bool down) { TransposeNow(Interval{7, 12}, down, false, false, false); }

void PassageController::Transpose(Interval interval, bool down, bool wholeScore, bool changeKey) {
  TransposeNow(interval, down, wholeScore, changeKey, true);
}

void PassageController::TransposeNow(Interval interval, bool down, bool wholeScore, bool changeKey, bool notify) {
  const int count = document_.Store().EventCount();
  if (count == 0 || (!wholeScore && !HasSelection())) return;
  const int first = wholeScore ? 1 : document_.Selection().First();
  const int last = wholeScore ? count : document_.Selection().Last();
  // The whole score is treated as a passage even if it holds one event, so after a change all of
  // it is selected.
  const bool passage = wholeScore || document_.Selection().IsPassage();
  EventList events;
  for (int i = first; i <= last; ++i) events.push_back(FieldsOf(document_.Store()[i]));
  const EventList before = events;
  // Changes the events in place. The qualified name is needed because the member function
  // Transpose hides the free one.
  const TransposeOutcome outcome = pentara::Transpose(events, interval, down);

  ScoreProperties properties = document_.Properties();
  if (changeKey)
    properties.keyFifths = TransposedKey(properties.keyFifths, down ? -interval.semitones : interval.semitones);
  const bool eventsChange = events != before;
  const bool keyChanges = properties != document_.Properties();
  if (eventsChange || keyChanges) {
    // The macro joins the event change and the key change into one undo step. It is opened only
    // when something differs, so no empty step is left on the stack.
    QUndoStack& stack = document_.UndoStack();
    stack.beginMacro(Tr("trasposizione"));
    // Starts as success, so that a change of key alone, with no events pushed, still reaches
    // SetProperties. A refused event change leaves the key alone too.
    Status pushed;
    if (eventsChange)
      pushed = document_.Push(ChangePassageCommand(document_.Context(), first, events, Tr("trasposizione")));
    if (pushed && keyChanges) document_.SetProperties(properties);
    // Closed before the failure is handled, so the early return cannot leave the macro open.
    stack.endMacro();
    if (!pushed) {
      platform_.ShowNotice(pushed.reason());
      return;
    }
    if (passage) Reselect(first, last);
  }
  if (notify && outcome.movedByOctave > 0) platform_.ShowNotice(MovedByOctaveNotice(outcome.movedByOctave));
}

}  // namespace pentara
