// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <utility>

#include "model/EventExtras.h"

namespace pentara {

// One event as a score file line holds it: the six numbers (key, duration,
// sharp, offset, sharp offset, glyph), indexed 0..5, and what the line adds
// after them.
struct ScoreFields : std::array<int16_t, 6> {
  constexpr ScoreFields() : std::array<int16_t, 6>{} {}
  constexpr ScoreFields(int key, int duration, int sharp, int offset, int sharpOffset, int glyph,
                        EventExtras eventExtras = {})
      : std::array<int16_t, 6>{static_cast<int16_t>(key),         static_cast<int16_t>(duration),
                               static_cast<int16_t>(sharp),       static_cast<int16_t>(offset),
                               static_cast<int16_t>(sharpOffset), static_cast<int16_t>(glyph)},
        extras(std::move(eventExtras)) {}

  EventExtras extras;
  bool operator==(const ScoreFields&) const = default;
};

}  // namespace pentara
