// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Maps the melody read from a MusicXML file (MusicXmlMelody.h) onto Pentara's
// events, as the MIDI import does (MelodyReduction.h): one voice of the five
// values on the keyboard's keys, tied notes joined, values off the sixteenth
// grid (tuplets) rounded to it and counted.
#include <QByteArray>
#include <vector>

#include "interchange/ImportReport.h"
#include "interchange/ImportedProperties.h"
#include "interchange/MusicXmlMelody.h"
#include "model/Result.h"
#include "model/ScoreFile.h"

namespace pentara {

struct ImportedScore {
  std::vector<ScoreFields> events;  // at most ScoreEventStore::kCapacity
  ImportReport report;
  ImportedProperties properties;
};

Result<ImportedScore> MapMelodyToScore(const MusicXmlMelody& melody);

// Reads the bytes of a .musicxml, .xml or .mxl file and maps its melody; the
// reason of a failure is Italian.
Result<ImportedScore> ImportMusicXml(const QByteArray& fileBytes);

}  // namespace pentara
