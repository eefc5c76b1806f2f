// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard MIDI File bytes written by hand for the import tests.
#include <QByteArray>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "ScoreBuilder.h"

namespace pentara::test_scores {

inline void AppendVarLength(QByteArray& to, uint32_t value) {
  unsigned char buf[5];
  int n = 0;
  buf[n++] = static_cast<unsigned char>(value & 0x7F);
  while ((value >>= 7) != 0) buf[n++] = static_cast<unsigned char>(0x80 | (value & 0x7F));
  while (n > 0) to.append(static_cast<char>(buf[--n]));
}

inline void AppendBig(QByteArray& to, uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) to.append(static_cast<char>((value >> shift) & 0xFF));
}

// The events of one track chunk.
struct TrackBytes {
  QByteArray bytes;
  TrackBytes& Event(uint32_t delta, std::initializer_list<int> message) {
    AppendVarLength(bytes, delta);
    for (int b : message) bytes.append(static_cast<char>(b));
    return *this;
  }
  TrackBytes& End(uint32_t delta = 0) { return Event(delta, {0xFF, 0x2F, 0x00}); }
};

inline QByteArray Chunk(const char* tag, const QByteArray& body) {
  QByteArray out(tag, 4);
  AppendBig(out, static_cast<uint32_t>(body.size()), 4);
  return out + body;
}

inline QByteArray MidiFile(int format, int ticksPerQuarter, const std::vector<TrackBytes>& tracks) {
  QByteArray header;
  AppendBig(header, static_cast<uint32_t>(format), 2);
  AppendBig(header, static_cast<uint32_t>(tracks.size()), 2);
  AppendBig(header, static_cast<uint32_t>(ticksPerQuarter), 2);
  QByteArray file = Chunk("MThd", header);
  for (const TrackBytes& t : tracks) file += Chunk("MTrk", t.bytes);
  return file;
}

// A score as the MIDI export lays it out, with the nominal lengths 60, 120,
// 240, 480 and 960 ticks at 240 ticks per quarter: format 1, a conductor track,
// the notes on channel 0 with each run of rests as one delta time, a third track
// without notes.
inline QByteArray ExportedScore(const std::vector<KeyAndDuration>& events, bool timeSignature = true) {
  TrackBytes conductor;
  if (timeSignature) conductor.Event(0, {0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08});
  conductor.Event(0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}).End();
  TrackBytes notes;
  notes.Event(0, {0xB0, 0x07, 0x7F}).Event(0, {0xFF, 0x03, 0x08, 'U', 'n', 't', 'i', 't', 'l', 'e', 'd'});
  uint32_t pendingRest = 0;
  for (const auto& [key, duration] : events) {
    const uint32_t ticks = 60u << duration;
    if (key == 0) {
      pendingRest += ticks;
      continue;
    }
    notes.Event(pendingRest, {0x90, key + 52, 0x40}).Event(ticks, {0x90, key + 52, 0x00});
    pendingRest = 0;
  }
  notes.End(pendingRest);
  TrackBytes third;
  third.Event(0, {0xB0, 0x07, 0x7F}).End();
  return MidiFile(1, 240, {conductor, notes, third});
}

}  // namespace pentara::test_scores
