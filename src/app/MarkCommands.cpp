// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MarkCommands.h"

#include <algorithm>
#include <memory>

#include "edit/KeyboardMap.h"
#include "edit/MarkToggles.h"
#include "edit/ScoreEditCommand.h"
#include "platform/Platform.h"

namespace pentara {

bool MarkCommands::Passage(int* first, int* last) const {
  const EventSelection& selection = document_.Selection();
  // A selection reaching past the current event count is treated like no selection, so the toggles
  // never index events that do not exist.
  if (selection.IsEmpty() || selection.Last() > document_.Store().EventCount()) return false;
  *first = selection.First();
  *last = selection.Last();
  return true;
}

// The passage comes in as `first` and `last` because after the push the selection no longer holds
// it.
void MarkCommands::Push(EventSplice splice, const QString& text, int first, int last) {
  if (splice.inserted.empty()) return;
  const int selection = document_.Selection().Index();
  const Status pushed = document_.Push(
      std::make_unique<ScoreEditCommand>(document_.Context(), text, std::move(splice), selection, selection));
  if (!pushed) {
    platform_.ShowNotice(pushed.reason());
    return;
  }
  // The command keeps one selected event; the passage stays selected for the next mark.
  if (first == last) return;
  // The range is selected again with the count read after the push, and the listener is told only
  // once the selection is complete.
  document_.Selection().SelectRange(first, last, document_.Store().EventCount());
  if (onPassageSelected) onPassageSelected();
}

void MarkCommands::ToggleArticulation(uint8_t flag) {
  int first = 0, last = 0;
  if (!Passage(&first, &last)) return;
  Push(pentara::ToggleArticulation(EventsOf(document_.Store()), first, last, flag), QStringLiteral("articolazione"),
       first, last);
}

void MarkCommands::ToggleSlur() {
  int first = 0, last = 0;
  if (!Passage(&first, &last)) return;
  Push(pentara::ToggleSlur(EventsOf(document_.Store()), first, last), QStringLiteral("legato"), first, last);
}

void MarkCommands::ToggleDynamic(Dynamic dynamic) {
  int first = 0, last = 0;
  if (!Passage(&first, &last)) return;
  // Only `first` goes to the splice builder, so the dynamic is placed from the start of the
  // passage; `last` serves to select the passage again afterwards.
  Push(pentara::ToggleDynamic(EventsOf(document_.Store()), first, dynamic), QStringLiteral("dinamica"), first, last);
}

void MarkCommands::ToggleHairpin(Hairpin kind) {
  int first = 0, last = 0;
  if (!Passage(&first, &last)) return;
  Push(pentara::ToggleHairpin(EventsOf(document_.Store()), first, last, kind), QStringLiteral("forcella"), first, last);
}

// With 10 events, a selection starting at 4 gives 4; no usable selection gives 11, one past the
// last event, which means append.
int MarkCommands::GraceNotePlace() const {
  const int count = document_.Store().EventCount();
  const int selected = document_.Selection().First();
  return selected >= 1 && selected <= count ? selected : count + 1;
}

int MarkCommands::InsertGraceNote(int letter, bool black) {
  const EventList events = EventsOf(document_.Store());
  const int count = static_cast<int>(events.size());
  const int before = GraceNotePlace();
  // The key of that name nearest to the note it leads to (at the end: to the
  // last note), as typed notes are.
  int previous = 0;
  // Walks back from the selected event itself, or from the last one when appending (`min` turns 11
  // into 10), to the first event whose field 0 is not zero. With keys 20, 0 and the second event
  // selected, `previous` becomes 20; it stays 0 if none is found.
  for (int i = std::min(before, count); i >= 1 && previous == 0; --i) previous = events[static_cast<size_t>(i - 1)][0];
  return InsertGraceKey(KeyForLetter(letter, black, previous));
}

int MarkCommands::InsertGraceKey(int key) {
  const EventList events = EventsOf(document_.Store());
  const int count = static_cast<int>(events.size());
  const int before = GraceNotePlace();
  EventSplice splice = pentara::InsertGraceNote(events, before, key, document_.Properties().keyFifths);
  // Nothing to insert returns 0 without a notice; a push that is refused below shows one.
  if (splice.inserted.empty()) return 0;
  // The selected note stays selected, now one further on.
  const int after = before <= count ? before + 1 : 0;
  // The command gets the selection for both directions: with event 4 of 10 selected it goes from 4
  // to 5, and when appending it ends at 0, no selection.
  const int selection = document_.Selection().Index();
  const Status pushed = document_.Push(std::make_unique<ScoreEditCommand>(
      document_.Context(), QStringLiteral("acciaccatura"), std::move(splice), selection, after));
  if (!pushed) {
    platform_.ShowNotice(pushed.reason());
    return 0;
  }
  // The grace note was inserted at `before`, so that is now its own index.
  return before;
}

}  // namespace pentara
