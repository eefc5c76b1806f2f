// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order in which a score's events sound when its form is followed: each
// repeated section twice, the first ending the first time and the second
// ending the second time. An end-repeat with no start-repeat before it repeats
// from the beginning, or from the end of the repeat before it; the end of a
// first ending repeats even without an end-repeat sign.
#include <cstddef>
#include <vector>

#include "model/EventSequence.h"

namespace pentara {

// Indices into `events`, in the order they sound; every index at most twice.
std::vector<size_t> SoundingOrder(const EventSequence& events);

}  // namespace pentara
