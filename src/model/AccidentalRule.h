// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which accidental each note shows on the page, by the rule of engraving: an
// accidental holds for the notes of its letter and octave to the end of its bar;
// a natural is shown where a note leaves the key signature or an earlier
// accidental of its bar; none is repeated within a bar, nor on a note tied over
// from the bar before. Without a metre an accidental holds only for its own note.
#include <vector>

#include "model/BarLayout.h"
#include "model/EventSequence.h"
#include "model/ScoreProperties.h"

namespace pentara {

enum class ShownAccidental : int8_t { kNone = 0, kSharp, kFlat, kNatural, kDoubleSharp, kDoubleFlat };

// The accidental sign for an alteration of -2..2.
ShownAccidental AccidentalForAlter(int alter);

// One entry per event (kNone for rests).
std::vector<ShownAccidental> ShownAccidentals(const EventSequence& events, const ScoreProperties& properties);
// The same with the bars already laid out (layout.events has one entry per event).
std::vector<ShownAccidental> ShownAccidentals(const EventSequence& events, const ScoreProperties& properties,
                                              const BarLayout& layout);

}  // namespace pentara
