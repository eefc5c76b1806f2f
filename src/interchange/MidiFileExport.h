// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard MIDI File bytes of a score: format 1, three tracks, 240 ticks per
// quarter note. Track 1: time signature (the score's metre, 4/4 for a score
// without one), tempo and key signature; track 2: what the editor plays (see
// model/Performance.h) on channel 0, from tick 0: the repeats played out, tied
// notes as one note; track 3: a volume event and its name. With the
// accompaniment, a fourth track holds the chords of the chord symbols on
// channel 2 (edit/Accompaniment.h).
#include <QByteArray>

#include "model/ScoreEventStore.h"

namespace pentara {

// The whole file for events 1..EventCount; a score without chord symbols
// gets no fourth track.
QByteArray BuildMidiFile(const ScoreEventStore& store, bool accompaniment = false);

}  // namespace pentara
