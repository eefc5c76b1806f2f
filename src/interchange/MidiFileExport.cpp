// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MidiFileExport.h"

#include <array>

#include "interchange/VariableLength.h"
#include "model/MidiMessages.h"
#include "model/MusicTables.h"

namespace pentara {

namespace {

// The file is put together from five pieces, each built by one step below.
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
  bool RestPending = false;
  // Ticks of the rests since the last note, written as one delta time before
  // the next Note On or before track 2's end of track.
  int32_t PendingRestTicks = 0;
};

// Ticks by duration slot (index + 1) at 240 ticks per quarter note: every value
// has its nominal length. Written as variable-length quantities these give the
// delta bytes 3C, 78, 81 70, 83 60 and 87 40.
constexpr std::array<int32_t, 6> kSlotTicks = {0, 60, 120, 240, 480, 960};

constexpr unsigned char kNoteOn = kNoteOnStatus;  // channel 0; velocity 0 ends a note
constexpr unsigned char kVelocity = 0x40;

constexpr unsigned char kHeader[] = {
    0x4D, 0x54, 0x68, 0x64, 0x00, 0x00, 0x00, 0x06,  // "MThd", length 6
    0x00, 0x01, 0x00, 0x03, 0x00, 0xF0,              // format 1, 3 tracks, 240 ticks
    0x4D, 0x54, 0x72, 0x6B, 0x00, 0x00, 0x00, 0x13,  // "MTrk", track 1, length 19
    0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08,  // time signature 4/4
    0x00, 0xFF, 0x51, 0x03, 0x04, 0xE2, 0x00,        // tempo 320000 us per quarter
    0x00, 0xFF, 0x2F, 0x00,                          // end of track 1
    0x4D, 0x54, 0x72, 0x6B, 0x00, 0x00,              // "MTrk", track 2, length high half
};
static_assert(sizeof(kHeader) == 47);

// The file lasts as long as the editor plays the score: a quarter note of 240
// ticks takes the quarter's sounding time, and so does every other value.
constexpr bool TicksMatchSoundingTimes() {
  const int32_t microsPerQuarter = (kHeader[34] << 16) | (kHeader[35] << 8) | kHeader[36];
  for (size_t slot = 1; slot < kSlotTicks.size(); ++slot)
    if (static_cast<int64_t>(kSlotTicks[slot]) * microsPerQuarter != int64_t{DurationMs[slot]} * 1000 * 240)
      return false;
  return true;
}
static_assert(TicksMatchSoundingTimes(), "MIDI file rhythm or tempo out of step with DurationMs");

constexpr unsigned char kPrelude[] = {
    0x00, 0xB0, 0x07, 0x7F,  // channel volume 127
    0x00, 0xFF, 0x03, 0x08, 'U', 'n', 't', 'i', 't', 'l', 'e', 'd',
};
static_assert(sizeof(kPrelude) == 16);

// Track 2's end of track without its delta time, then all of track 3.
constexpr unsigned char kTailAfterDelta[] = {
    0xFF, 0x2F, 0x00, 0x4D, 0x54, 0x72, 0x6B, 0x00, 0x00, 0x00, 0x16,  // "MTrk", track 3, length 22
    0x00, 0xB0, 0x07, 0x7F, 0x00, 0xFF, 0x03, 0x0A, '<',  'N',  'o',
    ' ',  'T',  'i',  't',  'l',  'e',  '>',  0x00, 0xFF, 0x2F, 0x00,
};
static_assert(sizeof(kTailAfterDelta) == 33);

void AppendBytes(QByteArray& to, const unsigned char* bytes, qsizetype count) {
  to.append(reinterpret_cast<const char*>(bytes), count);
}

bool IsValidSlot(int slot) { return slot >= 1 && slot <= kDurationCount; }

// The delta time in front of the next event: the summed rests, or 0.
void AppendPendingDelta(MidiFileBuilder& b, QByteArray& to) {
  AppendVarLength(to, b.RestPending ? b.PendingRestTicks : 0);
  b.RestPending = false;
  b.PendingRestTicks = 0;
}

// TrackLength is kept equal to the length track 2 would have if it ended now:
// it starts at 4 for the end-of-track event with its delta 0. A run of rests
// becomes one delta time, written before the next Note On or in place of the
// end of track's delta 0, so each rest adds only what it grows that delta time by.

void BuildMidiHeader(MidiFileBuilder& b) {
  b.MidiHeaderBytes.clear();
  AppendBytes(b.MidiHeaderBytes, kHeader, sizeof(kHeader));
}

void BuildTrackPrelude(MidiFileBuilder& b) {
  b.TrackPreludeBytes.clear();
  AppendBytes(b.TrackPreludeBytes, kPrelude, sizeof(kPrelude));
  b.TrackLength += sizeof(kPrelude);
}

void AppendMidiNote(MidiFileBuilder& b) {
  // Notes outside the keyboard or with no duration slot have no bytes of their
  // own; writing them could put a byte above 127 where a data byte belongs.
  const int slot = b.ExportSlot;
  const int note = b.ExportNote;
  if (!IsValidSlot(slot) || !IsValidKey(b.ExportKey)) return;
  QByteArray& out = b.TrackEventBytes;
  AppendPendingDelta(b, out);
  out.append(static_cast<char>(kNoteOn));
  out.append(static_cast<char>(note));
  out.append(static_cast<char>(kVelocity));
  AppendVarLength(out, kSlotTicks[static_cast<size_t>(slot)]);
  out.append(static_cast<char>(kNoteOn));
  out.append(static_cast<char>(note));
  out.append('\0');
  // The delta before this note was already counted as the end of track's; the
  // end of track gets a new delta 0, hence 3 + delta + 3 + 1.
  b.TrackLength += 7 + VarLengthSize(kSlotTicks[static_cast<size_t>(slot)]);
}

void AppendMidiRest(MidiFileBuilder& b) {
  const int slot = b.ExportSlot;
  if (!IsValidSlot(slot)) return;
  const int before = b.RestPending ? VarLengthSize(b.PendingRestTicks) : 1;
  b.PendingRestTicks += kSlotTicks[static_cast<size_t>(slot)];
  b.RestPending = true;
  b.TrackLength += VarLengthSize(b.PendingRestTicks) - before;
}

void BuildTrackLength(MidiFileBuilder& b) {
  // At most 5000 events of at most 9 bytes plus 20 fixed bytes: 45020, so the
  // two low bytes hold it and the high half written in the header stays 00 00.
  b.TrackLengthBytes.clear();
  b.TrackLengthBytes.append(static_cast<char>((b.TrackLength >> 8) & 0xFF));
  b.TrackLengthBytes.append(static_cast<char>(b.TrackLength & 0xFF));
}

void BuildMidiTail(MidiFileBuilder& b) {
  b.MidiTailBytes.clear();
  AppendPendingDelta(b, b.MidiTailBytes);
  AppendBytes(b.MidiTailBytes, kTailAfterDelta, sizeof(kTailAfterDelta));
}

}  // namespace

QByteArray BuildMidiFile(const ScoreEventStore& store) {
  MidiFileBuilder b;
  const int count = store.EventCount();
  b.TrackEventBytes.reserve(static_cast<qsizetype>(count) * 9);
  BuildMidiHeader(b);
  BuildTrackPrelude(b);
  for (int i = 1; i <= count; ++i) {
    const ScoreEvent& e = store[i];
    // The reader refuses such events; one that got into the table anyway is
    // left out rather than written as bytes no reader understands.
    if (!IsValidEventKey(e.EventKey) || !IsValidDuration(e.EventDuration)) continue;
    b.ExportKey = e.EventKey;
    b.ExportSlot = static_cast<int16_t>(e.EventDuration + 1);
    b.ExportNote = static_cast<int16_t>(MidiNoteForKey(b.ExportKey));
    if (b.ExportKey != 0)
      AppendMidiNote(b);
    else
      AppendMidiRest(b);
  }
  BuildTrackLength(b);
  BuildMidiTail(b);

  QByteArray file;
  file.reserve(b.MidiHeaderBytes.size() + b.TrackLengthBytes.size() + b.TrackPreludeBytes.size() +
               b.TrackEventBytes.size() + b.MidiTailBytes.size());
  file.append(b.MidiHeaderBytes);
  file.append(b.TrackLengthBytes);
  file.append(b.TrackPreludeBytes);
  file.append(b.TrackEventBytes);
  file.append(b.MidiTailBytes);
  return file;
}

}  // namespace pentara
