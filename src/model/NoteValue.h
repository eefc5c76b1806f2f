// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exact length of a note or rest: its value (duration index 0..4, sixteenth
// to whole), dotted or not, as a triplet member or not.
#include <cstdint>

#include "model/EventExtras.h"
#include "model/Fraction.h"

namespace pentara {

// MIDI file resolution; every value the editor writes is a whole number of ticks.
constexpr int kTicksPerQuarter = 240;

// The plain value of duration index 0..4 in whole notes: 1/16 .. 1.
constexpr Fraction PlainLength(int duration) { return Fraction(int64_t{1} << duration, 16); }

// The length in whole notes: 1.5 times the plain value when dotted, 2/3 of it
// in a triplet.
constexpr Fraction EventLength(int duration, const EventExtras& extras) {
  Fraction length = PlainLength(duration);
  if (extras.dots > 0) length = length * Fraction(3, 2);
  if (extras.tuplet == 3) length = length * Fraction(2, 3);
  return length;
}

// Grace notes take no time in the bar.
constexpr Fraction BarTimeLength(int duration, const EventExtras& extras) {
  return extras.grace ? Fraction(0) : EventLength(duration, extras);
}

// Ticks at kTicksPerQuarter (a whole note is 4 quarters).
constexpr int64_t LengthTicks(Fraction length) { return length.Scaled(4 * kTicksPerQuarter); }

// Milliseconds at msPerQuarter, unrounded.
constexpr double LengthMs(Fraction length, double msPerQuarter) { return length.ToDouble() * 4.0 * msPerQuarter; }

}  // namespace pentara
