#pragma once
// Standard MIDI File bytes of a score: format 1, three tracks, 240 ticks per
// quarter note. Track 1: time signature and tempo; track 2: the score on channel 0;
// track 3: a volume event and its name.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "model/ScoreEventStore.h"

namespace pentara {

struct MidiFileBuilder {
  QByteArray MidiHeaderBytes;
  QByteArray TrackLengthBytes;
  QByteArray TrackPreludeBytes;
  QByteArray TrackEventBytes;
  QByteArray MidiTailBytes;
  int32_t TrackLength = 4;
  int16_t ExportKey = 0;
  int16_t ExportNote = 0;
  int16_t ExportSlot = 1;
  int16_t RestPending = 0;
  // Ticks of the rests since the last note, written as one delta time before
  // the next Note On or before track 2's end of track.
  int32_t PendingRestTicks = 0;
};

void BuildMidiHeader(MidiFileBuilder& b);
void BuildTrackPrelude(MidiFileBuilder& b);
void AppendMidiNote(MidiFileBuilder& b);
void AppendMidiRest(MidiFileBuilder& b);
void BuildTrackLength(MidiFileBuilder& b);
void BuildMidiTail(MidiFileBuilder& b);

// The whole file for events 1..EventCount.
QByteArray BuildMidiFile(const ScoreEventStore& store);

// Name suggested in the export dialog from the score dialog's last name: the
// file name's extension replaced by ".mid" (a dot in a folder does not count).
QString SuggestMidiFileName(const QString& lastScoreFileName);
// ".mid" appended unless the file name ends in ".mid" exactly.
QString MidiFileNameForSave(const QString& chosen);

}  // namespace pentara
