// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MarkCommands.h"

#include <memory>

#include "edit/MarkToggles.h"
#include "edit/ScoreEditCommand.h"
#include "platform/Platform.h"

namespace pentara {

bool MarkCommands::Passage(int* first, int* last) const {
  const int i = document_.Selection().Index();
  if (i < 1 || i > document_.Store().EventCount()) return false;
  *first = i;
  *last = i;
  return true;
}

void MarkCommands::Push(EventSplice splice, const QString& text) {
  if (splice.inserted.empty()) return;
  const int selection = document_.Selection().Index();
  const Status pushed = document_.Push(
      std::make_unique<ScoreEditCommand>(document_.Context(), text, std::move(splice), selection, selection));
  if (!pushed) platform_.ShowNotice(pushed.reason());
}

void MarkCommands::ToggleArticulation(uint8_t flag) {
  int first = 0, last = 0;
  if (!Passage(&first, &last)) return;
  Push(pentara::ToggleArticulation(EventsOf(document_.Store()), first, last, flag), QStringLiteral("articolazione"));
}

void MarkCommands::ToggleSlur() {
  int first = 0, last = 0;
  if (!Passage(&first, &last)) return;
  Push(pentara::ToggleSlur(EventsOf(document_.Store()), first, last), QStringLiteral("legato"));
}

void MarkCommands::ToggleDynamic(Dynamic dynamic) {
  int first = 0, last = 0;
  if (!Passage(&first, &last)) return;
  Push(pentara::ToggleDynamic(EventsOf(document_.Store()), first, dynamic), QStringLiteral("dinamica"));
}

void MarkCommands::ToggleHairpin(Hairpin kind) {
  int first = 0, last = 0;
  if (!Passage(&first, &last)) return;
  Push(pentara::ToggleHairpin(EventsOf(document_.Store()), first, last, kind), QStringLiteral("forcella"));
}

}  // namespace pentara
