// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Deleting events keeps the repeat signs of the bars that stay. The signs sit
// on events (a start-repeat before one, an end-repeat after one); when the
// event holding one goes but other events of its bar stay, the sign moves onto
// the nearest of them, so that the bar keeps it. When the whole bar goes, its
// signs and its ending go with it. A score without a metre is one bar.
#include "edit/ScoreEditCommand.h"
#include "model/ScoreProperties.h"

namespace pentara {

// The splice that deletes events first..last (1-based, first <= last, inside
// the list): those events, widened by the neighbour a sign moves onto.
EventSplice DeletionKeepingBarMarks(const EventList& events, const ScoreProperties& properties, int first, int last);

// True when deleting events first..last moves a sign onto another event.
bool DeletionMovesBarMarks(const EventList& events, const ScoreProperties& properties, int first, int last);

}  // namespace pentara
