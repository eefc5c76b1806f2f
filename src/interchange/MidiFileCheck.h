// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks the chunk structure of a Standard MIDI File before the library parses
// it, so that a truncated or damaged file is refused with a clear reason, and
// the library is only given what it reads safely. The file is read as players
// read it: a stray system status byte (F1..FE) is skipped with its data bytes,
// running status goes on across meta and system exclusive events, a track whose
// length runs past the end of the file is read as far as it goes, and a file cut
// off in the middle of an event gives the events before the cut. libsmf 1.3 reads past its
// buffers on short tempo events, takes a meta event's length as one byte and
// adds ticks in int; so the copy it gets holds the channel messages and the end
// of each track, nothing else, with the times of what was left out carried on.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "model/Result.h"

namespace pentara {

// A text (FF 01) or lyric (FF 05) meta event: its tick in its track and its bytes.
struct MidiTextEvent {
  int64_t tick = 0;
  int type = 0;
  QByteArray text;
};

struct CheckedMidiFile {
  int format = 0;  // 0 or 1
  int ticksPerQuarter = 0;
  int trackCount = 0;
  // The header and the track chunks it announces (chunks of other kinds left
  // out), each with its channel messages, every one with its status byte, and
  // its end of track; meta and system exclusive events are left out.
  QByteArray cleanFile;

  // The text and lyric events of every track, in the order of the file.
  std::vector<MidiTextEvent> texts;
  // Read from the meta events on the way.
  std::vector<QString> trackNames;  // by track (0-based), empty where a track has none
  int timeNumerator = 0;            // first time signature, 0 when the file has none
  int timeDenominator = 0;
  int keyFifths = 0;  // first key signature, -7..7
  bool hasKey = false;
  int microsecondsPerQuarter = 0;  // first tempo, 0 when the file has none

  // What was read leniently.
  int skippedStatusBytes = 0;  // stray F1..FE status bytes skipped with their data
  bool truncated = false;      // the file ends inside a track: the events before the cut were read
};

// Largest file read: a melody takes a few kilobytes, and the parser keeps every
// event of every track in memory.
constexpr qsizetype kMaxMidiFileBytes = 4 * 1024 * 1024;
// Latest tick of any event: the largest delta time the format can write. Far
// beyond any melody a score can hold (5000 whole notes at 960 ticks per quarter
// are under 2e7), it keeps the library's int arithmetic on ticks from
// overflowing, and any delta time of the copy fits four bytes.
constexpr int64_t kMaxMidiTick = 0x0FFFFFFF;

// The file's header values and the copy for the library, or what is wrong with
// the file (Italian, for the caller to put into its message).
Result<CheckedMidiFile> CheckMidiFile(const QByteArray& bytes);

}  // namespace pentara
