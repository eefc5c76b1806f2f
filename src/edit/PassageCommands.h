// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands that change a passage, events first..last, as one undo step each.
#include <memory>

#include "edit/ScoreEditCommand.h"

namespace pentara {

// Events first..last become `events` (as many, changed: a value, a pitch); the
// selection is on the first of them afterwards.
std::unique_ptr<ScoreEditCommand> ChangePassageCommand(EditContext& context, int first, const EventList& events,
                                                       const QString& text);
// Events first..last go; the selection moves to the event after them, or is cleared.
std::unique_ptr<ScoreEditCommand> DeletePassageCommand(EditContext& context, int first, int last, const QString& text);
// `events` go in before event `at` (EventCount + 1: at the end); the selection
// is on the first event pasted.
std::unique_ptr<ScoreEditCommand> InsertPassageCommand(EditContext& context, int at, const EventList& events,
                                                       const QString& text);

}  // namespace pentara
