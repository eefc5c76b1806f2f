// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score as a LilyPond file: absolute pitches, 4/4, treble clef, measures
// with ties across barlines (see MeasureLayout.h), a title, and a layout and
// a MIDI block at the playback tempo of 320 ms per quarter.
#include <QByteArray>
#include <QString>

#include "model/ScoreEventStore.h"

namespace pentara {

// `title` goes into the header (the score's file name); empty leaves it out.
QByteArray WriteLilyPond(const ScoreEventStore& store, const QString& title);

// The absolute LilyPond pitch of key 1..36: "f" for F3, "c'" for middle C (key
// 8), "fis'" for F#4.
QString LilyPondPitch(int key);

}  // namespace pentara
