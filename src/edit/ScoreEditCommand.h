// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One undoable change of the score: the events from index `at` that it replaces,
// the events it puts there instead, and where the selection stands before and
// after. Every change is such a splice: a pitch or value change replaces one
// event, an insertion removes none, a deletion inserts none, New and Open replace
// all of them. The command changes only the store and the selection and reports
// the first event that changed; the page is redrawn by whoever listens.
#include <QUndoCommand>
#include <memory>
#include <optional>

#include "edit/EditContext.h"
#include "edit/EventList.h"
#include "model/ScoreProperties.h"

namespace pentara {

struct EventSplice {
  int at = 1;          // index of the first event replaced (1-based)
  EventList removed;   // the events at `at` before the change
  EventList inserted;  // the events at `at` after it
};

class ScoreEditCommand : public QUndoCommand {
 public:
  ScoreEditCommand(EditContext& context, const QString& text, EventSplice splice, int selectionBefore,
                   int selectionAfter);

  // For a change that the incremental entry path has made already (a note or rest
  // appended, the last event deleted): the first redo, run by the undo stack's
  // push, leaves the score alone.
  void SetAlreadyApplied() { skipNextRedo_ = true; }
  // New and Open change the file the score belongs to as well.
  void SetDocumentPaths(const QString& before, const QString& after);
  // ... and the score-wide properties.
  void SetProperties(const ScoreProperties& before, const ScoreProperties& after);
  // The selection as it stood before the command, a passage included: undo puts
  // it back instead of the one event the command names.
  void KeepSelectionBefore(const EventSelection& selection) { keptBefore_ = selection; }

  void undo() override;
  void redo() override;

  const EventSplice& Splice() const { return splice_; }
  // The event list this command leads to from `events`, the list before it.
  EventList ResultFrom(const EventList& events) const;

 private:
  void Apply(const EventList& remove, const EventList& insert, int selection, const QString& path,
             const std::optional<EventSelection>& exact = std::nullopt);

  EditContext& context_;
  EventSplice splice_;
  int selectionBefore_;
  int selectionAfter_;
  std::optional<EventSelection> keptBefore_;
  bool skipNextRedo_ = false;
  bool changesPath_ = false;
  QString pathBefore_;
  QString pathAfter_;
  bool changesProperties_ = false;
  ScoreProperties propertiesBefore_;
  ScoreProperties propertiesAfter_;
};

// The commands of the editor, by what the user did.
// Event `index` becomes `fields` (a new pitch or value); the selection stays on it.
std::unique_ptr<ScoreEditCommand> ChangeEventCommand(EditContext& context, int index, const ScoreFields& fields,
                                                     const QString& text);
// `fields` goes in before event `index`; the selection stays on that event.
std::unique_ptr<ScoreEditCommand> InsertEventCommand(EditContext& context, int index, const ScoreFields& fields);
// Event `index` goes; the selection moves to the event after it, or is cleared.
std::unique_ptr<ScoreEditCommand> DeleteEventCommand(EditContext& context, int index);
// Records a note or rest that entry has just appended (already applied).
std::unique_ptr<ScoreEditCommand> AppendedEventCommand(EditContext& context);
// Records the deletion of the last event, `removed`, already made (already applied).
std::unique_ptr<ScoreEditCommand> RemovedLastEventCommand(EditContext& context, const ScoreFields& removed);
// Records that the whole score was replaced (New, Open), already applied: the
// events before were `before` in the file `pathBefore`.
std::unique_ptr<ScoreEditCommand> ReplacedScoreCommand(EditContext& context, const QString& text,
                                                       const EventList& before, int selectionBefore,
                                                       const QString& pathBefore, const QString& pathAfter);

}  // namespace pentara
