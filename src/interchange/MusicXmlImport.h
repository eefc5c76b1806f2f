// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Maps the melody read from a MusicXML file (MusicXmlMelody.h) onto Pentara's
// events and score properties: each note and rest as its value, dotted or a
// triplet member where the file writes one; a length that no single value
// shows as tied notes (or several rests); tied notes that one value shows as
// that value; the spelling of every note; its slurs, staccato, accent, tenuto,
// fermata, dynamic and hairpin, a fermata over a rest; the first key, metre, pickup and
// tempo, the title and composer. A length that no values show exactly
// (tuplets other than triplets, double dots, notes shorter than a sixteenth)
// is rounded to the sixteenth grid and counted.
#include <QByteArray>
#include <vector>

#include "interchange/ImportReport.h"
#include "interchange/MusicXmlMelody.h"
#include "model/Result.h"
#include "model/ScoreFile.h"
#include "model/ScoreProperties.h"

namespace pentara {

struct ImportedScore {
  std::vector<ScoreFields> events;  // at most ScoreEventStore::kCapacity
  ScoreProperties properties;
  ImportReport report;
};

Result<ImportedScore> MapMelodyToScore(const MusicXmlMelody& melody);

// Reads the bytes of a .musicxml, .xml or .mxl file and maps its melody; the
// reason of a failure is Italian.
Result<ImportedScore> ImportMusicXml(const QByteArray& fileBytes);

}  // namespace pentara
