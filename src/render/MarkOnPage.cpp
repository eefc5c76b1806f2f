// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MarkOnPage.h"

namespace pentara {

// Puts each dot of a mark in black on both layers; the returned ink holds them by reference, so
// they must outlive it.
MarkInk InkOnLayers(PageLayer& first, PageLayer& second) {
  return MarkInk([&first, &second](int x, int y) {
    first.PSet(x, y, 0x000000);
    second.PSet(x, y, 0x000000);
  });
}

}  // namespace pentara
