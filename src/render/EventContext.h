// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the score around an event adds to its stamp: the accidental the
// engraving rule shows, the tie that arrives from the note before, the triplet
// bracket the event closes and the bar line after it.
#include <vector>

#include "model/AccidentalRule.h"
#include "model/EventSequence.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreProperties.h"

namespace pentara {

enum class BarLineKind : int8_t { kNone = 0, kThin, kFinal };

struct EventContext {
  ShownAccidental accidental = ShownAccidental::kNone;
  bool tiedFromPrevious = false;  // the event before is tied to this one (same key, both notes)
  int tripletFirst = 0;           // when this event ends a triplet: how many events back its first member is (2)
  BarLineKind barLine = BarLineKind::kNone;
  // A bar line falls after the event before (a final one drawn there while that
  // event ended the score goes when none does: a closing bar short by the pickup).
  bool barLineBefore = false;
  // Form: a start-repeat sign before the event, an end-repeat sign after it (in
  // place of its bar line), the ending (1 or 2) it lies in, whether the ending
  // begins here, and whether a first ending closes before it.
  bool repeatStart = false;
  bool repeatEnd = false;
  int ending = 0;
  bool endingBegins = false;
  bool firstEndingCloses = false;
};

// One context per event of the sequence, index 0 = event 1.
std::vector<EventContext> EventContexts(const EventSequence& events, const ScoreProperties& properties);

// The context of the store's last event, with the store's properties.
EventContext LastEventContext(const ScoreEventStore& store);

}  // namespace pentara
