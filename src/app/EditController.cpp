// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditController.h"

#include "app/Editor.h"
#include "edit/ScoreEditCommand.h"
#include "model/Flags.h"
#include "model/MusicTables.h"
#include "platform/Platform.h"
#include "render/RestsAndDeletion.h"
#include "render/ScoreRedraw.h"
#include "render/SelectionMark.h"

namespace pentara {

namespace {

constexpr int kViewMargin = 15;  // rows above a band top that count as its view

}  // namespace

EditController::EditController(Editor& editor, Platform& platform)
    : editor_(editor),
      platform_(platform),
      context_(editor.store_, selection_),
      glyphCache_([&editor](const char* file, QImage* into) { return editor.LoadDataPicture(file, into); }) {
  context_.onEventsChanged = [this](int first) { Redraw(first); };
  context_.onDocumentPathChanged = [this] {
    if (onDocumentChanged) onDocumentChanged();
  };
  QObject::connect(&stack_, &QUndoStack::indexChanged, [this](int) { SyncModified(); });
  QObject::connect(&stack_, &QUndoStack::cleanChanged, [this](bool) { SyncModified(); });
}

// Unsaved changes follow the undo stack: back at the state last saved (or opened,
// or made new) there are none. An emptied score has nothing to save either.
void EditController::SyncModified() {
  ScoreEventStore& store = editor_.store_;
  store.Modified = (stack_.isClean() || store.EventCount() == 0) ? kFlagOff : kFlagOn;
  if (onDocumentChanged) onDocumentChanged();
}

// ---------------------------------------------------------------- redraw and mark

void EditController::Redraw(int first) {
  Editor& e = editor_;
  // The rest buffer and offset belong to the rest selector; drawing the events
  // borrows them.
  const QImage restGlyph = e.glyphs_.RestGlyph;
  const int16_t restOffset = e.entry_.CurrentRestOffset;
  marked_.clear();  // the page is drawn afresh, without the mark
  RedrawScore(e.page_, e.store_, e.entry_, e.glyphs_, e.staffPicture_, glyphCache_, first);
  e.glyphs_.RestGlyph = restGlyph;
  e.entry_.CurrentRestOffset = restOffset;
  RefreshSelectionMark();
  ScrollToSelection();
}

void EditController::RefreshSelectionMark() {
  StaffPage& page = editor_.page_;
  EraseSelectionMark(page, marked_);
  marked_.clear();
  const int i = selection_.Index();
  if (i < 1 || i > editor_.store_.EventCount()) return;
  marked_ = EventGlyphAreas(editor_.store_[i], glyphCache_, editor_.glyphs_.SharpGlyph.size());
  DrawSelectionMark(page, marked_);
}

void EditController::WithoutSelectionMark(const std::function<void()>& work) {
  EraseSelectionMark(editor_.page_, marked_);
  marked_.clear();
  work();
  RefreshSelectionMark();
}

void EditController::ScrollToSelection() {
  const int i = selection_.Index();
  if (i < 1 || i > editor_.store_.EventCount()) return;
  StaffPage& page = editor_.page_;
  const int top = editor_.store_[i].EventLineTop;
  const int offset = page.ScrollOffset();
  if (top - kViewMargin < offset || top + StaffPage::kBandHeight > offset + StaffPage::kFrameHeight)
    page.ScrollToLine(top);
}

void EditController::ChangeSelection(const std::function<void()>& change) {
  editor_.entries_.Submit([this, change] {
    change();
    RefreshSelectionMark();
    ScrollToSelection();
  });
}

// ---------------------------------------------------------------- commands

bool EditController::PushChecked(ScoreEditCommand* command) {
  const EventList result = command->ResultFrom(EventsOf(editor_.store_));
  if (static_cast<int>(result.size()) > ScoreEventStore::kCapacity) {
    delete command;
    platform_.ShowNotice(ScoreFullText());
    return false;
  }
  stack_.push(command);
  return true;
}

void EditController::SoundEvent(int index) {
  if (index < 1 || index > editor_.store_.EventCount()) return;
  const ScoreEvent event = editor_.store_[index];
  if (event.IsRest()) return;
  editor_.midi_.PlayNote(event.EventKey, event.EventDuration);
}

bool EditController::SelectedIsNote() const {
  const int i = selection_.Index();
  return i >= 1 && i <= editor_.store_.EventCount() && !editor_.store_[i].IsRest();
}

bool EditController::PressKeyAtSelection(int key) {
  const int i = selection_.Index();
  if (i < 1 || i > editor_.store_.EventCount()) return false;
  // A rest becomes a note of its own value.
  const ScoreFields fields = NoteFields(key, editor_.store_[i].EventDuration);
  if (fields != FieldsOf(editor_.store_[i]) &&
      !PushChecked(ChangeEventCommand(context_, i, fields, QStringLiteral("modifica nota"))))
    return true;
  SoundEvent(i);
  return true;
}

void EditController::NoteValueChosen(int index) {
  if (!SelectedIsNote()) return;
  const int i = selection_.Index();
  const ScoreFields fields = NoteFields(editor_.store_[i].EventKey, index);
  if (fields != FieldsOf(editor_.store_[i]) &&
      !PushChecked(ChangeEventCommand(context_, i, fields, QStringLiteral("cambio valore"))))
    return;
  SoundEvent(i);
}

void EditController::RestValueChosen(int index) {
  const int i = selection_.Index();
  if (i < 1 || i > editor_.store_.EventCount() || !editor_.store_[i].IsRest()) return;
  const ScoreFields fields = RestFields(index);
  if (fields == FieldsOf(editor_.store_[i])) return;
  PushChecked(ChangeEventCommand(context_, i, fields, QStringLiteral("cambio valore")));
}

bool EditController::InsertRestAtSelection() {
  const int i = selection_.Index();
  if (i < 1 || i > editor_.store_.EventCount()) return false;
  PushChecked(InsertEventCommand(context_, i, RestFields(editor_.entry_.SelectedRestDuration)));
  return true;
}

void EditController::InsertKeyNow(int key) {
  if (!IsValidKey(key)) return;
  const int i = selection_.Index();
  if (i < 1 || i > editor_.store_.EventCount()) {
    editor_.PressKeyNow(key);  // nothing selected: the note goes at the end
    return;
  }
  if (PushChecked(InsertEventCommand(context_, i, NoteFields(key, editor_.entry_.SelectedDuration)))) SoundEvent(i);
}

void EditController::InsertKey(int key) {
  if (!IsValidKey(key)) return;
  editor_.entries_.Submit([this, key] { InsertKeyNow(key); });
}

void EditController::StepSemitoneNow(int step) {
  if (!SelectedIsNote()) return;
  const int i = selection_.Index();
  const ScoreEvent& event = editor_.store_[i];
  const int key = event.EventKey + step;
  if (!IsValidKey(key)) return;  // F3 and E6 are the ends
  if (PushChecked(
          ChangeEventCommand(context_, i, NoteFields(key, event.EventDuration), QStringLiteral("modifica nota"))))
    SoundEvent(i);
}

void EditController::DeleteEventNow() {
  ScoreEventStore& store = editor_.store_;
  const int i = selection_.Index();
  if (i >= 1 && i <= store.EventCount()) {
    PushChecked(DeleteEventCommand(context_, i));
    return;
  }
  const int n = store.EventCount();
  if (n == 0) return;
  const ScoreFields removed = FieldsOf(store[n]);
  DeleteLastEvent(store, editor_.page_, editor_.glyphs_, platform_);
  if (store.EventCount() == n - 1) stack_.push(RemovedLastEventCommand(context_, removed));
}

void EditController::EventAppended() { stack_.push(AppendedEventCommand(context_)); }

int EditController::PlaybackStart() const {
  const int i = selection_.Index();
  return (i >= 1 && i <= editor_.store_.EventCount()) ? i : 1;
}

EditController::ScoreSnapshot EditController::TakeSnapshot() {
  return {EventsOf(editor_.store_), selection_.Index(), context_.documentPath};
}

void EditController::ScoreReplaced(const ScoreSnapshot& before, const QString& text, const QString& path,
                                   bool asSaved) {
  selection_.Clear();
  marked_.clear();  // the page was reset
  stack_.push(ReplacedScoreCommand(context_, text, before.events, before.selection, before.path, path));
  context_.SetDocumentPath(path);
  if (asSaved) {
    stack_.setClean();
  } else {
    stack_.resetClean();  // no state of the stack is saved anywhere
  }
  SyncModified();
}

void EditController::Saved(const QString& path) {
  context_.SetDocumentPath(path);
  stack_.setClean();
  SyncModified();
}

void EditController::Undo() {
  editor_.entries_.Submit([this] {
    if (stack_.canUndo()) stack_.undo();
  });
}

void EditController::Redo() {
  editor_.entries_.Submit([this] {
    if (stack_.canRedo()) stack_.redo();
  });
}

// ---------------------------------------------------------------- selection

void EditController::ClickPage(int x, int y) {
  ChangeSelection([this, x, y] {
    const int i = EventAtPoint(editor_.store_, x, y, glyphCache_, editor_.glyphs_.SharpGlyph.size());
    selection_.Select(i, editor_.store_.EventCount());
  });
}

// ---------------------------------------------------------------- keyboard

int EditController::PreviousNoteKey() const {
  const ScoreEventStore& store = editor_.store_;
  const int i = selection_.Index();
  const int before = (i >= 1 && i <= store.EventCount()) ? i - 1 : store.EventCount();
  for (int j = before; j >= 1; --j) {
    if (!store[j].IsRest()) return store[j].EventKey;
  }
  return 0;
}

void EditController::TypeLetterNow(int letter, bool black, bool insert) {
  // Taken when the entry runs, so that a letter typed while the previous one
  // sounds follows the note entered before it.
  const int key = KeyForLetter(letter, black, PreviousNoteKey());
  if (!IsValidKey(key)) return;
  if (insert) {
    InsertKeyNow(key);
  } else {
    editor_.PressKeyNow(key);
  }
}

void EditController::HandleKey(const KeyIntent& intent) {
  Editor& e = editor_;
  switch (intent.action) {
    case KeyAction::None:
      return;
    case KeyAction::Note:
      e.entries_.Submit([this, intent] { TypeLetterNow(intent.value, intent.black, intent.insert); });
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
      ChangeSelection([this] { selection_.Clear(); });
      return;
    case KeyAction::SelectPrevious:
      ChangeSelection([this] { selection_.MovePrevious(editor_.store_.EventCount()); });
      return;
    case KeyAction::SelectNext:
      ChangeSelection([this] { selection_.MoveNext(editor_.store_.EventCount()); });
      return;
    case KeyAction::SelectFirst:
      ChangeSelection([this] { selection_.MoveFirst(editor_.store_.EventCount()); });
      return;
    case KeyAction::SelectLast:
      ChangeSelection([this] { selection_.MoveLast(editor_.store_.EventCount()); });
      return;
    case KeyAction::SemitoneUp:
      e.entries_.Submit([this] { StepSemitoneNow(1); });
      return;
    case KeyAction::SemitoneDown:
      e.entries_.Submit([this] { StepSemitoneNow(-1); });
      return;
    case KeyAction::PlayOrStop:
      if (e.player_.IsRunning()) {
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
  }
}

}  // namespace pentara
