// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order in which a score's events sound when its repeats are followed: each
// repeated section twice, the first ending the first time and the second ending
// the second time. A repeat with no start repeats from the beginning, or from
// the end of the repeat before it.
#include <vector>

#include "model/EventSequence.h"

namespace pentara {

// Indexes into `events` (0 is the first event) in the order they sound, from
// event `from` on. Playing from inside a repeated section plays the rest of it,
// then follows the form from there.
std::vector<int> PlayOrder(const EventSequence& events, int from = 0);

}  // namespace pentara
