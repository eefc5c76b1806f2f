#pragma once
// Standard MIDI File bytes of a score: format 1, three tracks, 240 ticks per
// quarter note. Track 1: time signature and tempo; track 2: the score on channel 0;
// track 3: a volume event and its name.
#include <QByteArray>
#include <QString>

#include "model/ScoreEventStore.h"

namespace pentara {

// The whole file for events 1..EventCount.
QByteArray BuildMidiFile(const ScoreEventStore& store);

// Name suggested in the export dialog from the score dialog's last name: the
// file name's extension replaced by ".mid" (a dot in a folder does not count).
QString SuggestMidiFileName(const QString& lastScoreFileName);
// ".mid" appended unless the file name ends in ".mid" exactly.
QString MidiFileNameForSave(const QString& chosen);

}  // namespace pentara
