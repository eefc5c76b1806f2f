// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The variable-length quantities of Standard MIDI Files (delta times, meta event
// lengths): 7 bits per byte, most significant group first, the top bit set on
// every byte but the last.
#include <QByteArray>
#include <cstdint>

namespace pentara {

inline int VarLengthSize(uint32_t value) {
  int n = 1;
  while (value >= 0x80) {
    value >>= 7;
    ++n;
  }
  return n;
}

inline void AppendVarLength(QByteArray& to, uint32_t value) {
  unsigned char buf[5];
  int n = 0;
  buf[n++] = static_cast<unsigned char>(value & 0x7F);
  while ((value >>= 7) != 0) buf[n++] = static_cast<unsigned char>(0x80 | (value & 0x7F));
  while (n > 0) to.append(static_cast<char>(buf[--n]));
}

}  // namespace pentara
