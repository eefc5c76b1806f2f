// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The events an export writes: those of the store within the editor's values
// (key 0..36, duration index 0..4), in order, with their extras. An event
// outside them got into the table some other way; it is left out rather than
// written as something no reader understands.
#include <vector>

#include "model/ScoreEventStore.h"
#include "model/ScoreFields.h"

namespace pentara {

std::vector<ScoreFields> ExportedEvents(const ScoreEventStore& store);

}  // namespace pentara
