// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/ScoreEvent.h"
#include "render/StaffPage.h"

namespace pentara {

constexpr int kMarkerColor = 0x008000;  // dark green

// Scrolls the event's band into view and draws the green marker beside it on
// the visible layer only.
void DrawPlayMarker(StaffPage& page, const ScoreEvent& event);
// Restores the marker column of the visible layer from the marker-free layer.
void ErasePlayMarker(StaffPage& page, const ScoreEvent& event);

}  // namespace pentara
