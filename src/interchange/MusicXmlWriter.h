// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score as an uncompressed MusicXML 4.0 partwise file: one part "Melodia",
// treble clef, the score's key signature and metre (4/4 for a score without
// one), measures with values that cross a barline tied (see MeasureLayout.h),
// dots, triplets, spelled pitches with the accidentals the page shows, repeat
// barlines and endings, and the score's tempo and instrument.
#include <QByteArray>
#include <QString>

#include "model/ScoreEventStore.h"

namespace pentara {

// The work title is the score's own title, or else `title` (the score's file
// name); with neither it is left out.
QByteArray WriteMusicXml(const ScoreEventStore& store, const QString& title);

}  // namespace pentara
