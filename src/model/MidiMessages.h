// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Status bytes of the MIDI channel messages the program writes, live and to files.
#include <cstdint>

namespace pentara {

inline constexpr uint8_t kNoteOffStatus = 0x80;  // plus the channel index
inline constexpr uint8_t kNoteOnStatus = 0x90;   // plus the channel index
inline constexpr uint8_t kControlChangeStatus = 0xB0;

}  // namespace pentara
