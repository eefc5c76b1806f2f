// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score as an uncompressed MusicXML 4.0 partwise file: one part "Melodia",
// 4/4, treble clef, no key signature, divisions 4 (a sixteenth is 1), measures
// of 4/4 with values that cross a barline tied (see MeasureLayout.h), and the
// playback tempo of 320 ms per quarter.
#include <QByteArray>
#include <QString>

#include "model/ScoreEventStore.h"

namespace pentara {

// `title` becomes the work title (the score's file name); empty leaves it out.
QByteArray WriteMusicXml(const ScoreEventStore& store, const QString& title);

}  // namespace pentara
