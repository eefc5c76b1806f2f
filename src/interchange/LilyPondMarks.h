// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marks around the notes in LilyPond: the post-events after a note (slur
// parentheses, articulations, fermata, dynamics and hairpins), the lyric line
// for \addlyrics and the chord names in \chordmode.
#include <QString>
#include <vector>

#include "interchange/MeasureLayout.h"
#include "model/EventSequence.h"

namespace pentara {

// What follows the note (its duration and tie) of a piece of an event.
QString LilyPondPostEvents(const EventExtras& extras, bool eventStart, bool eventEnd);
// The syllables of the lyric line ("Can -- ta __ _ la"), empty when the score has none.
QString LilyPondLyrics(const EventSequence& events, const std::vector<Measure>& measures);
// The chord names over the measures, in \chordmode, empty when the score has none.
QString LilyPondChords(const EventSequence& events, const std::vector<Measure>& measures);

}  // namespace pentara
