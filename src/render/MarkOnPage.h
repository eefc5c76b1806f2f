// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ink of a mark on the page stack: both drawing layers (1, then 3) at page
// coordinates across every page, as the glyphs are drawn.
#include "render/MarkInk.h"
#include "render/PageLayers.h"

namespace pentara {

// Each pixel goes to first, then to second (StaffPage's Layer(1) and Layer(3)).
// Writing makes the page's pictures, as the play marker does.
MarkInk InkOnLayers(PageLayer& first, PageLayer& second);

}  // namespace pentara
