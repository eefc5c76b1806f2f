// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The metronome mark above the first staff of page 1: "♩ = 120", the score's
// tempo in beats per minute (see model/TempoBeat.h: "♩. = 80" in 6/8), written
// in the built-in picture font at the head of the staff, over the clef.
#include <QImage>
#include <QString>

#include "render/PictureFont.h"

namespace pentara {

inline constexpr int kTempoMarkLeft = 2;   // page column of the mark's first ink
inline constexpr int kTempoMarkRise = 24;  // rows from the top of the mark's cells to the staff's band top

// "♩ = 120", "♩ = 84.5", "♩. = 80": the beats per minute with at most two
// decimals, none when whole; `dotted` for a dotted quarter beat.
QString TempoMarkText(double perMinute, bool dotted = false);

// Writes the mark in black with the top of its cells kTempoMarkRise rows above
// bandTop, the band top of the staff it stands over.
void DrawTempoMark(QImage& picture, const PictureFont& font, double perMinute, bool dotted, int bandTop);

}  // namespace pentara
