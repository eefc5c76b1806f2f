// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score as a LilyPond file: absolute spelled pitches, the score's key and
// metre (4/4 for a score without one), treble clef, a pickup as \partial,
// measures with ties across barlines (see MeasureLayout.h), dots, triplets,
// repeats with their alternatives, a title and composer, and a layout and a
// MIDI block at the score's tempo.
#include <QByteArray>
#include <QString>

#include "model/ScoreEventStore.h"
#include "model/Spelling.h"

namespace pentara {

// The title is the score's own, or else `title` (the score's file name); with
// neither it is left out.
QByteArray WriteLilyPond(const ScoreEventStore& store, const QString& title);

// The absolute LilyPond pitch: "f" for F3, "c'" for middle C, "fis'" for F#4,
// "bes'" for Bb4.
QString LilyPondPitch(const Pitch& pitch);

}  // namespace pentara
