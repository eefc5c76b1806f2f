// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score's one home: its events and their undo stack, the selection, the file
// it belongs to and whether it has unsaved changes, and the score-wide
// properties. Every change of the events is an undoable command pushed here;
// the document announces what changed, and the page, the window title, the
// player and autosave follow it. No widgets: tests drive it as it is.
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <memory>

#include "edit/EditContext.h"
#include "edit/EventSelection.h"
#include "model/Result.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreProperties.h"

namespace pentara {

class ScoreEditCommand;

class ScoreDocument : public QObject {
  Q_OBJECT

 public:
  ScoreDocument();
  ~ScoreDocument() override;
  ScoreDocument(const ScoreDocument&) = delete;
  ScoreDocument& operator=(const ScoreDocument&) = delete;

  // The events. The page drawing writes the placements of the events it draws,
  // and the entry at the end stamps and stores the note it draws (then recorded
  // with Record); every other change is a command.
  ScoreEventStore& Store() { return store_; }
  const ScoreEventStore& Store() const { return store_; }
  const EventSelection& Selection() const { return selection_; }
  EventSelection& Selection() { return selection_; }
  // What the commands work on.
  EditContext& Context() { return context_; }
  QUndoStack& UndoStack() { return stack_; }

  // Metre, key, title, tempo and the rest of what holds for the whole score.
  const ScoreProperties& Properties() const { return store_.Properties; }
  // An undoable change of them ("proprietà"); nothing is recorded when they are
  // the same already.
  void SetProperties(const ScoreProperties& properties);

  // The file the score was opened from or saved to; empty for a new score.
  const QString& Path() const { return context_.documentPath; }
  bool IsModified() const;

  // Applies the command and puts it on the undo stack; fails, changing nothing,
  // with "Partitura completa" when the store cannot take the score it leads to.
  Status Push(std::unique_ptr<ScoreEditCommand> command);
  // Puts a command whose change was made already on the undo stack.
  void Record(std::unique_ptr<ScoreEditCommand> command);
  void Undo();
  void Redo();
  // A completed save: the score now belongs to `path` and has no unsaved changes.
  void MarkSaved(const QString& path);
  // The whole score was replaced (New, Open, an import, a recovered copy): the
  // command recorded, the file it now belongs to, and whether that file holds
  // it (an import and a recovered copy are unsaved).
  void MarkReplaced(std::unique_ptr<ScoreEditCommand> command, const QString& path, bool asSaved);

 signals:
  // Right before a change of the events is applied (a playback stops there).
  void AboutToChange();
  // The events from `first` on (1-based) changed; the selection is in its new place.
  void EventsChanged(int first);
  // The file name or the unsaved-changes state changed (window title, autosave).
  void StateChanged();
  // The score-wide properties changed.
  void PropertiesChanged();

 private:
  void SyncModified();
  void ApplyProperties(const ScoreProperties& properties);

  ScoreEventStore store_;
  EventSelection selection_;
  EditContext context_;
  QUndoStack stack_;
};

// The notice of a change that the score store cannot take.
QString ScoreFullText();

}  // namespace pentara
