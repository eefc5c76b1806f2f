// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One MIDI message received by the input, with the moment it arrived.
#include <QMetaType>
#include <cstdint>

#include "platform/Platform.h"

namespace pentara {

struct MidiInMessage {
  uint8_t status = 0;
  uint8_t data1 = 0;
  uint8_t data2 = 0;
  uint8_t size = 0;           // 1..3 bytes; the data bytes past it are 0
  Clock::time_point arrived;  // stamped on the input's thread as the message came in

  // Channel voice messages (Note On, Control Change, ...) without their channel.
  uint8_t Kind() const { return status & 0xF0; }
  uint8_t Channel() const { return status & 0x0F; }
  bool IsNoteOn() const { return Kind() == 0x90 && size == 3 && data2 > 0; }
  // A Note Off, or a Note On with velocity 0, which keyboards send instead.
  bool IsNoteOff() const { return size == 3 && (Kind() == 0x80 || (Kind() == 0x90 && data2 == 0)); }
};

}  // namespace pentara

Q_DECLARE_METATYPE(pentara::MidiInMessage)
