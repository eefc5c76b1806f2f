// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/PassageCommands.h"

#include "edit/FormMarksOnDeletion.h"

namespace pentara {

namespace {

// Builds undo commands that change, delete or insert a run of events. The splice and the selection
// that undo returns to are taken from the context at the call, so a command must be made before
// the store changes.
EventList EventsBetween(const ScoreEventStore& store, int first, int last) {
  EventList events;
  for (int i = first; i <= last; ++i) events.push_back(FieldsOf(store[i]));
  return events;
}

}  // namespace

std::unique_ptr<ScoreEditCommand> ChangePassageCommand(EditContext& context, int first, const EventList& events,
                                                       const QString& text) {
  // The old range is as long as the new list: three events from 5 on replace 5..7.
  const int last = first + static_cast<int>(events.size()) - 1;
  EventSplice splice{first, EventsBetween(context.store, first, last), events};
  return std::make_unique<ScoreEditCommand>(context, text, std::move(splice), context.selection.Index(), first);
}

std::unique_ptr<ScoreEditCommand> DeletePassageCommand(EditContext& context, int first, int last, const QString& text) {
  EventSplice splice = DeletionKeepingBarMarks(EventsOf(context.store), context.store.Properties, first, last);
  // With 3..5 of 8 deleted, index 3 is the old event 6; with 6..8 deleted nothing follows, so 0 is
  // passed.
  const int after = last < context.store.EventCount() ? first : 0;
  return std::make_unique<ScoreEditCommand>(context, text, std::move(splice), context.selection.Index(), after);
}

std::unique_ptr<ScoreEditCommand> InsertPassageCommand(EditContext& context, int at, const EventList& events,
                                                       const QString& text) {
  EventSplice splice{at, {}, events};
  return std::make_unique<ScoreEditCommand>(context, text, std::move(splice), context.selection.Index(), at);
}

}  // namespace pentara
