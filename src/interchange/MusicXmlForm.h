// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form a MusicXML file writes in its barlines: start and end repeats
// (<repeat direction="forward|backward"/>) and first and second endings
// (<ending number="1|2" type="start|stop|discontinue"/>), read from the
// measures of the melody's part and put on the imported events. A repeat's
// "times" is not kept: a score repeats each section once. Endings numbered
// beyond 2, or "1, 2", are the last ending and the first one.
#include <QByteArray>
#include <vector>

#include "interchange/MusicXmlImport.h"
#include "interchange/MusicXmlMelody.h"

namespace pentara {

struct MeasureForm {
  bool repeatStart = false;
  bool repeatEnd = false;
  int endingStart = 0;      // 1 or 2 when an ending begins with this measure
  bool endingStop = false;  // an ending ends with it
};

// Per measure of the melody's part (the first part, as MusicXmlReader.h reads
// it), in order; empty when the text is not readable.
std::vector<MeasureForm> ReadMusicXmlForm(const QByteArray& xml);

// Puts the form onto the imported events: a start-repeat before the first event
// of its measure, an end-repeat after the last one, an ending on every event of
// its measures. Measure k begins at melody.measureStarts[k].
void PlaceMusicXmlForm(const std::vector<MeasureForm>& form, const MusicXmlMelody& melody, ImportedScore& score);

}  // namespace pentara
