// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FormCommands.h"

#include <QCoreApplication>
#include <memory>

#include "edit/EventList.h"
#include "edit/FormToggles.h"
#include "platform/Platform.h"

namespace pentara {

// Both outputs are written only when the result is true, so the toggles return on false before
// using the zeros they start with. Indexes are 1-based: with 10 events a selection ending at 10
// passes and one ending at 11 is refused.
bool FormCommands::Passage(int* first, int* last) const {
  const EventSelection& selection = document_.Selection();
  if (selection.IsEmpty() || selection.Last() > document_.Store().EventCount()) return false;
  *first = selection.First();
  *last = selection.Last();
  return true;
}

// An empty `inserted` means the toggle has nothing to change, so no command reaches the document.
void FormCommands::Push(EventSplice splice, const QString& text) {
  if (splice.inserted.empty()) return;
  // Copied before the push, because the command carries a single index and the passage would
  // otherwise be lost.
  const EventSelection before = document_.Selection();
  const int selection = before.Index();
  const Status pushed = document_.Push(
      std::make_unique<ScoreEditCommand>(document_.Context(), text, std::move(splice), selection, selection));
  // A refused command shows its reason and skips restoring the passage.
  if (!pushed) {
    platform_.ShowNotice(pushed.reason());
    return;
  }
  // The change leaves the same events selected, passage included, so that the
  // next mark goes on the same bars.
  if (before.IsPassage()) {
    document_.Selection() = before;
    if (onSelectionChanged) onSelectionChanged();
  }
}

void FormCommands::ToggleRepeatStart() {
  int first = 0, last = 0;
  if (!Passage(&first, &last)) return;
  // The `pentara::` prefix is required: inside this method the bare name finds the member, not the
  // free function that builds the splice.
  Push(pentara::ToggleRepeatStart(EventsOf(document_.Store()), document_.Properties(), first, last),
       QCoreApplication::translate("FormCommands", "inizio ripetizione"));
}

void FormCommands::ToggleRepeatEnd() {
  int first = 0, last = 0;
  if (!Passage(&first, &last)) return;
  Push(pentara::ToggleRepeatEnd(EventsOf(document_.Store()), document_.Properties(), first, last),
       QCoreApplication::translate("FormCommands", "fine ripetizione"));
}

void FormCommands::ToggleEnding(int ending) {
  int first = 0, last = 0;
  if (!Passage(&first, &last)) return;
  // The ending number goes to the splice builder as given; for the command's text, 1 selects
  // "prima volta" and any other value "seconda volta".
  Push(pentara::ToggleEnding(EventsOf(document_.Store()), document_.Properties(), first, last, ending),
       ending == 1 ? QCoreApplication::translate("FormCommands", "prima volta")
                   : QCoreApplication::translate("FormCommands", "seconda volta"));
}

}  // namespace pentara
