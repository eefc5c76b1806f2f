// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditController.h"

#include <QCoreApplication>

#include "app/Editor.h"
#include "app/ScoreDocument.h"
#include "edit/EntryFields.h"
#include "edit/FormMarksOnDeletion.h"
#include "edit/ScoreEditCommand.h"
#include "model/Flags.h"
#include "model/MusicTables.h"
#include "model/PreviewVelocity.h"
#include "platform/Platform.h"
#include "render/RestsAndDeletion.h"
#include "render/ScoreRedraw.h"
#include "render/SelectionMark.h"

namespace pentara {

namespace {

constexpr int kViewMargin = 15;  // rows above a band top that count as its view

}  // namespace

// The picture loader and the signal handlers below capture the editor and this controller by
// reference or pointer, so both must stay in place while the glyph cache and the connections are
// in use.
EditController::EditController(Editor& editor, ScoreDocument& document, Platform& platform)
    : editor_(editor),
      document_(document),
      platform_(platform),
      glyphCache_([&editor](const char* file) { return editor.LoadDataPicture(file); }),
      passages_(document, platform),
      graceNotes_(document, platform) {
  // Passage commands change the selection without going through ChangeSelection; this callback
  // gives them the same follow-up, the mark first and then the scrolling.
  passages_.onSelectionChanged = [this] {
    RefreshSelectionMark();
    ScrollToSelection();
  };
  // The document's signals drive the drawing, so a command that reaches the document needs no
  // redraw call of its own. An event change passes its first index on to the redraw; a property
  // change starts at event 1.
  QObject::connect(&document_, &ScoreDocument::EventsChanged, &document_, [this](int first) { Redraw(first); });
  QObject::connect(&document_, &ScoreDocument::PropertiesChanged, &document_, [this] { Redraw(1); });
  // The callback is tested at each signal, so it may be set after construction or left empty.
  QObject::connect(&document_, &ScoreDocument::StateChanged, &document_, [this] {
    if (onDocumentChanged) onDocumentChanged();
  });
}

QUndoStack& EditController::UndoStack() { return document_.UndoStack(); }
const EventSelection& EditController::Selection() const { return document_.Selection(); }
const QString& EditController::DocumentPath() const { return document_.Path(); }

// ---------------------------------------------------------------- redraw and mark

void EditController::Redraw(int first) {
  Editor& e = editor_;
  // The rest buffer and offset belong to the rest selector; drawing the events
  // borrows them.
  const QImage restGlyph = e.Glyphs().RestGlyph;
  const int16_t restOffset = e.Entry().CurrentRestOffset;
  marked_.clear();  // the page is drawn afresh, without the mark
  RedrawScore(e.Page(), document_.Store(), e.Entry(), e.Glyphs(), e.StaffPicture(), glyphCache_, first);
  // Both values go back before the selection is marked. Without this the rest selector would be
  // left with whatever glyph and offset the last drawing needed.
  e.Glyphs().RestGlyph = restGlyph;
  e.Entry().CurrentRestOffset = restOffset;
  // The redraw may have moved events, so the mark is worked out again from the store. The list of
  // marked areas is empty by now, and nothing of the old mark is erased from the fresh page.
  RefreshSelectionMark();
  ScrollToSelection();
}

// Keeps marked_ equal to the rectangles now marked on the page. The old mark is erased by that
// list and not by the selection, which may already have changed or point to events that are gone.
void EditController::RefreshSelectionMark() {
  StaffPage& page = editor_.Page();
  EraseSelectionMark(page, marked_);
  marked_.clear();
  const EventSelection& selection = document_.Selection();
  // Indexes count from 1. A selection that reaches past the end, such as 5 to 7 in a score of 6
  // events, gets no mark at all, which also keeps the loop below inside the store.
  if (selection.IsEmpty() || selection.Last() > document_.Store().EventCount()) return;
  for (int i = selection.First(); i <= selection.Last(); ++i) {
    const std::vector<QRect> areas =
        EventGlyphAreas(document_.Store()[i], glyphCache_, editor_.Glyphs().SharpGlyph.size());
    // One event can yield several rectangles, so the areas of the whole passage are gathered and
    // drawn in a single call.
    marked_.insert(marked_.end(), areas.begin(), areas.end());
  }
  DrawSelectionMark(page, marked_);
}

// Runs work on a page that shows no mark. The list is emptied before work starts, so a redraw
// inside it does not try to erase the same areas again; afterwards the mark follows the selection
// as work left it.
void EditController::WithoutSelectionMark(const std::function<void()>& work) {
  EraseSelectionMark(editor_.Page(), marked_);
  marked_.clear();
  work();
  RefreshSelectionMark();
}

void EditController::ScrollToSelection() {
  const int i = document_.Selection().Index();
  if (i < 1 || i > document_.Store().EventCount()) return;
  StaffPage& page = editor_.Page();
  const int top = document_.Store()[i].EventLineTop;
  const int offset = page.ScrollOffset();
  // Scrolls only when the band, with its margin above, is not wholly in the frame. At offset 100 a
  // band top of 115 is still in view from above (115 - 15 = 100), while 114 gives 99 and scrolls.
  if (top - kViewMargin < offset || top + StaffPage::kBandHeight > offset + StaffPage::kFrameHeight)
    page.ScrollToLine(top);
}

// The change may come first because the refresh erases by the remembered rectangles. Scrolling
// follows, once the new selection is known.
void EditController::ChangeSelection(const std::function<void()>& change) {
  change();
  RefreshSelectionMark();
  ScrollToSelection();
}

// ---------------------------------------------------------------- commands

bool EditController::PushChecked(std::unique_ptr<ScoreEditCommand> command) {
  // A refused command shows its reason here, so callers need only the result: they skip the sound
  // on false and show no second notice.
  const Status pushed = document_.Push(std::move(command));
  if (!pushed) platform_.ShowNotice(pushed.reason());
  return pushed.ok();
}

// Rests and indexes outside the score are passed over in silence, so callers may hand over an
// index without checking it.
void EditController::SoundEvent(int index) {
  if (index < 1 || index > document_.Store().EventCount()) return;
  const ScoreEvent event = document_.Store()[index];
  if (event.IsRest()) return;
  const ScoreEventStore& store = document_.Store();
  // The velocity lookup takes a position one lower than the store's index: event 1 is passed as 0.
  editor_.Player().Preview(event.EventKey, event.EventDuration, event.Extras, store.Properties.MsPerQuarter(),
                           PreviewVelocity(EventSequence(store), store.Properties, index - 1));
}

bool EditController::SelectedIsNote() const {
  const int i = document_.Selection().Index();
  return i >= 1 && i <= document_.Store().EventCount() && !document_.Store()[i].IsRest();
}

// True means that the armed grace note has used up the key, and the caller must not enter it a
// second time. The index sounded is the one TakeKey reports, not the selection's.
bool EditController::TakeGraceKey(int key) {
  int entered = 0;
  if (!graceNotes_.TakeKey(key, &entered)) return false;
  SoundEvent(entered);
  return true;
}

bool EditController::PressKeyAtSelection(int key) {
  // An armed grace note takes the key with or without a selection: the
  // editor's end-of-score entry is skipped too.
  if (TakeGraceKey(key)) return true;
  // False tells the caller that the key was not handled and is still to be entered. From here on
  // the answer is true, even when a command is refused.
  const int i = document_.Selection().Index();
  if (i < 1 || i > document_.Store().EventCount()) return false;
  if (passages_.InsertMode()) {
    InsertKeyNow(key);
    return true;
  }
  // A rest becomes a note of its own value; a note keeps its rhythm and is
  // spelled by the key.
  const ScoreEvent& event = document_.Store()[i];
  // The duration and extras come from the event being changed, not from the entry selectors, so
  // only the pitch and its spelling differ for a note.
  ScoreFields fields = NoteFields(key, event.EventDuration);
  fields.extras = event.Extras;
  // A tie flag left on the rest would otherwise become a real tie from the new note to the next
  // event.
  if (event.IsRest()) fields.extras.tieToNext = false;
  SpellByKey(fields.extras, key, document_.Properties().keyFifths);
  // Pressing the key a note already has pushes no command, so Undo gains no empty step, yet the
  // note still sounds. A refused change returns before the sound.
  if (fields != FieldsOf(document_.Store()[i]) &&
      !PushChecked(ChangeEventCommand(document_.Context(), i, fields,
                                      QCoreApplication::translate("EditController", "modifica nota"))))
    return true;
  SoundEvent(i);
  return true;
}

void EditController::NoteValueChosen(int index) {
  // A passage gets the first chance at the value. Otherwise only a selected single note changes;
  // with a rest or nothing selected, the score stays as it is.
  if (passages_.SetNoteValue(index)) return;
  if (!SelectedIsNote()) return;
  const int i = document_.Selection().Index();
  ScoreFields fields = NoteFields(document_.Store()[i].EventKey, index);
  fields.extras = document_.Store()[i].Extras;
  // Choosing the value the note already has skips the command but still sounds the note.
  if (fields != FieldsOf(document_.Store()[i]) &&
      !PushChecked(ChangeEventCommand(document_.Context(), i, fields,
                                      QCoreApplication::translate("EditController", "cambio valore"))))
    return;
  SoundEvent(i);
}

void EditController::RestValueChosen(int index) {
  // Works like NoteValueChosen, but for a selected rest only: a note is not turned into a rest,
  // and an unchanged value ends the call since there is nothing to sound.
  if (passages_.SetRestValue(index)) return;
  const int i = document_.Selection().Index();
  if (i < 1 || i > document_.Store().EventCount() || !document_.Store()[i].IsRest()) return;
  ScoreFields fields = RestFields(index);
  fields.extras = document_.Store()[i].Extras;
  if (fields == FieldsOf(document_.Store()[i])) return;
  PushChecked(ChangeEventCommand(document_.Context(), i, fields,
                                 QCoreApplication::translate("EditController", "cambio valore")));
}

// False means that nothing is selected and no rest was inserted. True means that the request was
// dealt with here, including a refused command whose notice has been shown.
bool EditController::InsertRestAtSelection() {
  const int i = document_.Selection().Index();
  if (i < 1 || i > document_.Store().EventCount()) return false;
  ScoreFields fields = RestFields(editor_.Entry().SelectedRestDuration);
  // A rest has no key, so 0 is passed in its place.
  fields.extras = editor_.Rhythm().InsertedExtras(0);
  PushChecked(InsertEventCommand(document_.Context(), i, fields));
  return true;
}

void EditController::InsertKeyNow(int key) {
  // An invalid key is dropped before an armed grace note can take it.
  if (!IsValidKey(key)) return;
  // Asked here too, because InsertKey arrives without the check that PressKeyAtSelection makes.
  if (TakeGraceKey(key)) return;
  const int i = document_.Selection().Index();
  if (i < 1 || i > document_.Store().EventCount()) {
    editor_.EnterKey(key);  // nothing selected: the note goes at the end
    return;
  }
  ScoreFields fields = NoteFields(key, editor_.Entry().SelectedDuration);
  fields.extras = editor_.Rhythm().InsertedExtras(key);
  // The sound uses the insertion index i, and only after the command has gone through; before
  // that, i is still the event selected earlier.
  if (PushChecked(InsertEventCommand(document_.Context(), i, fields))) SoundEvent(i);
}

void EditController::InsertKey(int key) { InsertKeyNow(key); }

void EditController::StepSemitoneNow(int step) {
  // A passage is moved as a whole, and the single-note steps below are then skipped.
  if (passages_.StepSemitones(step)) return;
  if (!SelectedIsNote()) return;
  const int i = document_.Selection().Index();
  const ScoreEvent& event = document_.Store()[i];
  const int key = event.EventKey + step;
  // A step past either end is ignored without clamping: no command, no sound.
  if (!IsValidKey(key)) return;  // F3 and E6 are the ends
  ScoreFields fields = NoteFields(key, event.EventDuration);
  fields.extras = event.Extras;
  // Spelling comes after the extras are copied; the other order would overwrite it with the
  // spelling of the old pitch.
  SpellByKey(fields.extras, key, document_.Properties().keyFifths);
  if (PushChecked(ChangeEventCommand(document_.Context(), i, fields,
                                     QCoreApplication::translate("EditController", "modifica nota"))))
    SoundEvent(i);
}

void EditController::DeleteEventNow() {
  ScoreEventStore& store = document_.Store();
  // The passage is tried first, then the one selected event, and with no selection the last event
  // of the score.
  if (passages_.DeletePassage()) return;
  const int i = document_.Selection().Index();
  if (i >= 1 && i <= store.EventCount()) {
    PushChecked(DeleteEventCommand(document_.Context(), i));
    return;
  }
  const int n = store.EventCount();
  if (n == 0) return;
  // A repeat sign that moves off the last event onto another one takes a whole command.
  if (DeletionMovesBarMarks(EventsOf(store), store.Properties, n, n)) {
    PushChecked(DeleteEventCommand(document_.Context(), n));
    return;
  }
  // The fields are read while the event still exists, because the undo command needs them after
  // the removal.
  const ScoreFields removed = FieldsOf(store[n]);
  editor_.StopPlaybackForEdit();
  DeleteLastEvent(store, editor_.Page(), editor_.Glyphs());
  // The event is already gone from store and page, so the command is recorded, not pushed. The
  // count check keeps an undo step from being recorded when nothing was removed.
  if (store.EventCount() == n - 1) document_.Record(RemovedLastEventCommand(document_.Context(), removed));
}

// To be called after the event is in the store: the command is recorded as already done, not
// pushed to do it.
void EditController::EventAppended() { document_.Record(AppendedEventCommand(document_.Context())); }

// Playback starts at the selected event, or at 1 when there is no usable selection: in a score of
// 10 events, 4 gives 4 and 12 gives 1.
int EditController::PlaybackStart() const {
  const int i = document_.Selection().Index();
  return (i >= 1 && i <= document_.Store().EventCount()) ? i : 1;
}

EditController::ScoreSnapshot EditController::TakeSnapshot() {
  // Must be taken before the score is replaced; ScoreReplaced builds the undo command from these
  // old events, selection, path and properties.
  return {EventsOf(document_.Store()), Selection().Index(), document_.Path(), document_.Properties()};
}

void EditController::ScoreReplaced(const ScoreSnapshot& before, const QString& text, const QString& path,
                                   bool asSaved) {
  document_.Selection().Clear();
  graceNotes_.Disarm();  // it was meant for the score that went
  marked_.clear();       // the page was reset
  auto command = ReplacedScoreCommand(document_.Context(), text, before.events, before.selection, before.path, path);
  // The old properties come from the snapshot and the new ones from the document, so the new
  // score's properties must already be in place here.
  command->SetProperties(before.properties, document_.Properties());
  document_.MarkReplaced(std::move(command), path, asSaved);
}

void EditController::Saved(const QString& path) { document_.MarkSaved(path); }

void EditController::Undo() { document_.Undo(); }

void EditController::Redo() { document_.Redo(); }

// ---------------------------------------------------------------- selection

void EditController::ClickPage(int x, int y) {
  ChangeSelection([this, x, y] {
    const int i = EventAtPoint(document_.Store(), x, y, glyphCache_, editor_.Glyphs().SharpGlyph.size());
    document_.Selection().Select(i, document_.Store().EventCount());
  });
}

void EditController::ExtendClickPage(int x, int y) {
  const int i = EventAtPoint(document_.Store(), x, y, glyphCache_, editor_.Glyphs().SharpGlyph.size());
  // An index below 1 means that no event was hit, and the selection stays. The mark is left to the
  // callback set in the constructor.
  if (i >= 1) passages_.ExtendTo(i);
}

// ---------------------------------------------------------------- keyboard

int EditController::PreviousNoteKey() const {
  const ScoreEventStore& store = document_.Store();
  const int i = document_.Selection().Index();
  // The search starts just before the selected event, or at the last event without a selection:
  // with event 4 selected it begins at 3. Rests are skipped.
  const int before = (i >= 1 && i <= store.EventCount()) ? i - 1 : store.EventCount();
  for (int j = before; j >= 1; --j) {
    if (!store[j].IsRest()) return store[j].EventKey;
  }
  // No earlier note was found; 0 goes to KeyForLetter as the previous key.
  return 0;
}

void EditController::TypeLetterNow(int letter, bool black, bool insert) {
  // A grace note's letter names the key nearest to the note it leads to.
  int grace = 0;
  if (graceNotes_.TakeLetter(letter, black, &grace)) {
    SoundEvent(grace);
    return;
  }
  // Taken when the entry runs, so that a letter typed while the previous one
  // sounds follows the note entered before it.
  const int key = KeyForLetter(letter, black, PreviousNoteKey());
  // A letter that gives no valid key is dropped without a notice.
  if (!IsValidKey(key)) return;
  // The insert flag of one keystroke works like the lasting insert mode. Without a selection
  // InsertKeyNow also enters at the end, so both branches then agree.
  if (insert || passages_.InsertMode()) {
    InsertKeyNow(key);
  } else {
    editor_.EnterKey(key);
  }
}

void EditController::HandleKey(const KeyIntent& intent) {
  Editor& e = editor_;
  switch (intent.action) {
    case KeyAction::None:
      return;
    case KeyAction::Note:
      TypeLetterNow(intent.value, intent.black, intent.insert);
      return;
    case KeyAction::NoteValue:
      e.SelectNoteDuration(intent.value);
      return;
    case KeyAction::RestValue:
      e.SelectRest(intent.value);
      return;
    case KeyAction::EnterRest:
      e.InsertRest();
      return;
    case KeyAction::DeleteBackward:
    case KeyAction::DeleteForward:
      e.DeleteLastEvent();
      return;
    case KeyAction::ClearSelection:
      // Selection moves go through ChangeSelection; changing the selection directly would leave
      // the old mark on the page.
      ChangeSelection([this] { document_.Selection().Clear(); });
      return;
    case KeyAction::SelectPrevious:
      ChangeSelection([this] { document_.Selection().MovePrevious(document_.Store().EventCount()); });
      return;
    case KeyAction::SelectNext:
      ChangeSelection([this] { document_.Selection().MoveNext(document_.Store().EventCount()); });
      return;
    case KeyAction::SelectFirst:
      ChangeSelection([this] { document_.Selection().MoveFirst(document_.Store().EventCount()); });
      return;
    case KeyAction::SelectLast:
      ChangeSelection([this] { document_.Selection().MoveLast(document_.Store().EventCount()); });
      return;
    case KeyAction::SemitoneUp:
      StepSemitoneNow(1);
      return;
    case KeyAction::SemitoneDown:
      StepSemitoneNow(-1);
      return;
    case KeyAction::PlayOrStop:
      if (e.IsPlaying()) {
        e.StopPlayback();
      } else {
        e.PlayScore();
      }
      return;
    case KeyAction::NewScore:
      e.NewScore();
      return;
    case KeyAction::OpenScore:
      e.OpenCommand();
      return;
    case KeyAction::SaveScore:
      e.SaveCommand();
      return;
    case KeyAction::SaveScoreAs:
      e.SaveAsCommand();
      return;
    case KeyAction::PrintPage:
      e.PrintPage();
      return;
    case KeyAction::Exit:
      e.ExitCommand();
      return;
    case KeyAction::Undo:
      Undo();
      return;
    case KeyAction::Redo:
      Redo();
      return;
    case KeyAction::SelectAll:
      passages_.SelectAll();
      return;
    case KeyAction::ExtendPrevious:
      passages_.ExtendPrevious();
      return;
    case KeyAction::ExtendNext:
      passages_.ExtendNext();
      return;
    case KeyAction::Copy:
      passages_.Copy();
      return;
    case KeyAction::Cut:
      passages_.Cut();
      return;
    case KeyAction::Paste:
      passages_.Paste();
      return;
    case KeyAction::ToggleInsert:
      passages_.ToggleInsertMode();
      return;
    case KeyAction::OctaveUp:
      // The argument is true for downwards, hence false for the octave up.
      passages_.MoveOctave(false);
      return;
    case KeyAction::OctaveDown:
      passages_.MoveOctave(true);
      return;
    case KeyAction::ToggleDot:
      // A passage takes its dots all at once; one note or none, the rhythm entry.
      if (document_.Selection().IsPassage()) {
        passages_.ToggleDot();
      } else {
        e.Rhythm().ToggleDot();
      }
      return;
    case KeyAction::ToggleTie:
      e.Rhythm().ToggleTie();
      return;
    case KeyAction::ToggleTriplet:
      e.Rhythm().ToggleTriplet();
      return;
    case KeyAction::RespellUp:
      e.Rhythm().Respell(1);
      return;
    case KeyAction::RespellDown:
      e.Rhythm().Respell(-1);
      return;
  }
}

}  // namespace pentara
