// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the live output sends for a message from the keyboard: the channel
// messages of three bytes (notes with the keyboard's velocity, the sustain pedal
// and the other controllers, pitch bend, key pressure), moved to the live
// channel. Messages of one or two bytes (program changes, channel pressure, the
// system's messages) are not passed on: MidiOutput sends three bytes each.
#include <array>
#include <cstdint>
#include <optional>

#include "sound/MidiInMessage.h"

namespace pentara {

inline std::optional<std::array<uint8_t, 3>> ThruMessage(const MidiInMessage& message, uint8_t channel) {
  if (message.size != 3 || message.Kind() < 0x80 || message.Kind() == 0xC0 || message.Kind() == 0xD0 ||
      message.Kind() == 0xF0)
    return std::nullopt;
  return std::array<uint8_t, 3>{static_cast<uint8_t>(message.Kind() | (channel & 0x0F)), message.data1, message.data2};
}

}  // namespace pentara
