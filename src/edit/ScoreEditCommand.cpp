// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/ScoreEditCommand.h"

#include <QCoreApplication>
#include <algorithm>

#include "edit/FormMarksOnDeletion.h"

namespace pentara {

// Holds one change to a score as a splice and plays it in either direction on the context's store.
// redo swaps the removed events for the inserted ones and undo does the reverse, both through
// Apply, which also sets the selection and the document path and runs the context's callbacks.
// Properties and paths have to be set before the command is pushed, as pushing runs redo. Some of
// the factory functions describe a change still to be made; others record one the store already
// holds, and their first redo must do nothing.
ScoreEditCommand::ScoreEditCommand(EditContext& context, const QString& text, EventSplice splice, int selectionBefore,
                                   int selectionAfter)
    : QUndoCommand(text),
      context_(context),
      splice_(std::move(splice)),
      selectionBefore_(selectionBefore),
      selectionAfter_(selectionAfter) {}

// Without this call undo and redo leave the document path alone, as Apply ignores the path it is
// given.
void ScoreEditCommand::SetDocumentPaths(const QString& before, const QString& after) {
  changesPath_ = true;
  pathBefore_ = before;
  pathAfter_ = after;
}

void ScoreEditCommand::SetProperties(const ScoreProperties& before, const ScoreProperties& after) {
  changesProperties_ = true;
  propertiesBefore_ = before;
  propertiesAfter_ = after;
}

// Computes what redo would make of these events, without touching the store. With ten events, at
// 3, two removed and one inserted, it keeps offsets 0..1, adds the new event and goes on from
// offset 4: nine in all.
EventList ScoreEditCommand::ResultFrom(const EventList& events) const {
  EventList result;
  const auto at = static_cast<size_t>(std::clamp(splice_.at - 1, 0, static_cast<int>(events.size())));
  const size_t removedEnd = std::min(events.size(), at + splice_.removed.size());
  result.reserve(events.size() - (removedEnd - at) + splice_.inserted.size());
  result.insert(result.end(), events.begin(), events.begin() + static_cast<std::ptrdiff_t>(at));
  result.insert(result.end(), splice_.inserted.begin(), splice_.inserted.end());
  result.insert(result.end(), events.begin() + static_cast<std::ptrdiff_t>(removedEnd), events.end());
  return result;
}

void ScoreEditCommand::Apply(const EventList& remove, const EventList& insert, int selection, const QString& path,
                             const std::optional<EventSelection>& exact) {
  if (context_.onBeforeChange) context_.onBeforeChange();
  EventList events = EventsOf(context_.store);
  // The splice counts from 1, the list from 0; clamping keeps the iterators below inside the list.
  // Only the size of remove matters, as its contents are not compared with the store.
  const auto at = static_cast<size_t>(std::clamp(splice_.at - 1, 0, static_cast<int>(events.size())));
  const size_t removedEnd = std::min(events.size(), at + remove.size());
  events.erase(events.begin() + static_cast<std::ptrdiff_t>(at),
               events.begin() + static_cast<std::ptrdiff_t>(removedEnd));
  events.insert(events.begin() + static_cast<std::ptrdiff_t>(at), insert.begin(), insert.end());
  SetEvents(context_.store, events);
  context_.selection.Select(selection, context_.store.EventCount());
  // An exact selection overrides the single index, but only if its last event lies within the
  // score. undo passes one, redo does not.
  if (exact && exact->Last() <= context_.store.EventCount()) context_.selection = *exact;
  if (changesPath_) context_.SetDocumentPath(path);
  // Comes last, so that the listener finds events, selection and path already up to date.
  if (context_.onEventsChanged) context_.onEventsChanged(splice_.at);
}

void ScoreEditCommand::undo() {
  // The properties first: the page is redrawn by them when the events change.
  if (changesProperties_) context_.store.Properties = propertiesBefore_;
  Apply(splice_.inserted, splice_.removed, selectionBefore_, pathBefore_, keptBefore_);
}

void ScoreEditCommand::redo() {
  // QUndoStack::push calls redo at once. For a change already made in the store that call must do
  // nothing; clearing the flag lets later redos apply the splice.
  if (skipNextRedo_) {
    skipNextRedo_ = false;
    return;
  }
  if (changesProperties_) context_.store.Properties = propertiesAfter_;
  Apply(splice_.removed, splice_.inserted, selectionAfter_, pathAfter_);
}

std::unique_ptr<ScoreEditCommand> ChangeEventCommand(EditContext& context, int index, const ScoreFields& fields,
                                                     const QString& text) {
  // The old fields are copied here, so the store must still hold them at the call.
  EventSplice splice{index, {FieldsOf(context.store[index])}, {fields}};
  return std::make_unique<ScoreEditCommand>(context, text, std::move(splice), index, index);
}

std::unique_ptr<ScoreEditCommand> InsertEventCommand(EditContext& context, int index, const ScoreFields& fields) {
  const QString text = IsRestFields(fields) ? QCoreApplication::translate("ScoreEditCommand", "inserimento pausa")
                                            : QCoreApplication::translate("ScoreEditCommand", "inserimento nota");
  EventSplice splice{index, {}, {fields}};
  // The event that stood at index moves to index + 1, and the selection goes with it.
  return std::make_unique<ScoreEditCommand>(context, text, std::move(splice), index, index + 1);
}

std::unique_ptr<ScoreEditCommand> DeleteEventCommand(EditContext& context, int index) {
  EventSplice splice = DeletionKeepingBarMarks(EventsOf(context.store), context.store.Properties, index, index);
  // The event after the deleted one takes its index; after the last there is none.
  const int after = index < context.store.EventCount() ? index : 0;
  return std::make_unique<ScoreEditCommand>(context, QCoreApplication::translate("ScoreEditCommand", "cancellazione"),
                                            std::move(splice), index, after);
}

std::unique_ptr<ScoreEditCommand> AppendedEventCommand(EditContext& context) {
  // The new event is already the last one, so n is its position and must be at least 1.
  const int n = context.store.EventCount();
  const ScoreFields fields = FieldsOf(context.store[n]);
  const QString text = IsRestFields(fields) ? QCoreApplication::translate("ScoreEditCommand", "inserimento pausa")
                                            : QCoreApplication::translate("ScoreEditCommand", "inserimento nota");
  auto command = std::make_unique<ScoreEditCommand>(context, text, EventSplice{n, {}, {fields}}, 0, 0);
  command->SetAlreadyApplied();
  return command;
}

std::unique_ptr<ScoreEditCommand> RemovedLastEventCommand(EditContext& context, const ScoreFields& removed) {
  // The event is already gone; the count + 1 is the position it held, where undo puts it back.
  const int n = context.store.EventCount() + 1;
  auto command = std::make_unique<ScoreEditCommand>(
      context, QCoreApplication::translate("ScoreEditCommand", "cancellazione"), EventSplice{n, {removed}, {}}, 0, 0);
  command->SetAlreadyApplied();
  return command;
}

std::unique_ptr<ScoreEditCommand> ReplacedScoreCommand(EditContext& context, const QString& text,
                                                       const EventList& before, int selectionBefore,
                                                       const QString& pathBefore, const QString& pathAfter) {
  // The store holds the new score by now, so the old events have to come from the caller. The
  // splice starts at event 1, and undo takes out as many events as the new score has before
  // putting the old ones in.
  auto command = std::make_unique<ScoreEditCommand>(context, text, EventSplice{1, before, EventsOf(context.store)},
                                                    selectionBefore, 0);
  command->SetDocumentPaths(pathBefore, pathAfter);
  command->SetAlreadyApplied();
  return command;
}

}  // namespace pentara
