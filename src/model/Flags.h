// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace pentara {

// The editor's 16-bit flags hold -1 for true and 0 for false (Modified, Playing,
// PageFull, NewPagePending, Loading).
inline constexpr int16_t kFlagOn = -1;
inline constexpr int16_t kFlagOff = 0;

inline constexpr bool IsOn(int16_t flag) { return flag == kFlagOn; }

}  // namespace pentara
