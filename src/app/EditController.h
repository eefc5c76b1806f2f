// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Editing anywhere in the score: the selection, the changes made at it, undo and
// redo, and the computer keyboard. The changes are commands pushed on the score
// document (src/app/ScoreDocument); the controller redraws the page from the
// first event the document says has changed. Entry at the end of the score stays
// with the editor's own incremental path; this controller records it on the
// document's undo stack. Every handler runs to its end when it is called.
#include <QRect>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <vector>

#include "app/GraceNoteEntry.h"
#include "app/PassageController.h"
#include "edit/EditContext.h"
#include "edit/EventList.h"
#include "edit/EventSelection.h"
#include "edit/KeyboardMap.h"
#include "render/ScoreDrawing.h"

namespace pentara {

class Editor;
class Platform;
class ScoreDocument;
class ScoreEditCommand;

class EditController {
 public:
  EditController(Editor& editor, ScoreDocument& document, Platform& platform);
  EditController(const EditController&) = delete;
  EditController& operator=(const EditController&) = delete;

  QUndoStack& UndoStack();
  // Range selection, clipboard, insert mode and passage changes.
  PassageController& Passages() { return passages_; }
  // Ctrl+G: the next note entered (a letter, a piano key, a played note) is a
  // grace note before the selection, or at the end.
  GraceNoteEntry& GraceNotes() { return graceNotes_; }
  const EventSelection& Selection() const;
  // The file the score was opened from or saved to; empty for a new score.
  const QString& DocumentPath() const;
  // Told when the document path or the unsaved-changes state changes (window title).
  std::function<void()> onDocumentChanged;

  // User actions, each an entry of its own.
  void ClickPage(int x, int y);        // selects the glyph there, or clears
  void ExtendClickPage(int x, int y);  // Shift+click: the passage to the glyph there
  void InsertKey(int key);             // Shift+click: a note before the selection
  void Undo();
  void Redo();
  void HandleKey(const KeyIntent& intent);  // a typed key (KeyboardMap)

  // Hooks of the editor's own entries; each returns true when a selection took
  // the action, so that the editor's end-of-score behaviour is skipped.
  bool PressKeyAtSelection(int key);
  bool InsertRestAtSelection();
  void NoteValueChosen(int index);
  void RestValueChosen(int index);
  // Backspace, Delete, "Cancella nota": the selected event, else the last one.
  void DeleteEventNow();
  // A note or rest that entry has just appended at the end.
  void EventAppended();
  // "Ascolta" starts at the selected event.
  int PlaybackStart() const;

  // New and Open: the score before the page work, and the command recorded after it.
  struct ScoreSnapshot {
    EventList events;
    int selection = 0;
    QString path;
    ScoreProperties properties;
  };
  ScoreSnapshot TakeSnapshot();
  // asSaved: the new score is the one in `path` (Open, New); an imported score is
  // unsaved from the start.
  void ScoreReplaced(const ScoreSnapshot& before, const QString& text, const QString& path, bool asSaved = true);
  // A completed save: the score now belongs to `path` and has no unsaved changes.
  void Saved(const QString& path);

  // Draws the selection's blue mark again (after the play marker was wiped).
  void RefreshSelectionMark();
  // Runs `work` with the page as drawn, without the selection mark (printing).
  void WithoutSelectionMark(const std::function<void()>& work);
  // Draws the whole score afresh (after a change of the score's properties).
  void RedrawAll() { Redraw(1); }

 private:
  // Pushes the command on the document; false, after "Partitura completa", when
  // the store cannot take the score it leads to.
  bool PushChecked(std::unique_ptr<ScoreEditCommand> command);
  void Redraw(int first);
  void ChangeSelection(const std::function<void()>& change);
  void ScrollToSelection();
  void SoundEvent(int index);
  void TypeLetterNow(int letter, bool black, bool insert);
  void InsertKeyNow(int key);
  // A grace note of this key when one is armed, sounded as entered; false when
  // none is armed.
  bool TakeGraceKey(int key);
  void StepSemitoneNow(int step);
  // The note before the selected event, or the last note of the score.
  int PreviousNoteKey() const;
  bool SelectedIsNote() const;

  Editor& editor_;
  ScoreDocument& document_;
  Platform& platform_;
  GlyphCache glyphCache_;
  std::vector<QRect> marked_;  // where the mark is drawn on the visible layer
  PassageController passages_;
  GraceNoteEntry graceNotes_;
};

}  // namespace pentara
