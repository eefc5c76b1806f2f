// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MidiFileExport.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "edit/Accompaniment.h"
#include "interchange/ExportedEvents.h"
#include "interchange/MeasureLayout.h"
#include "interchange/MidiLyrics.h"
#include "interchange/VariableLength.h"
#include "model/MidiMessages.h"
#include "model/MusicTables.h"
#include "model/NoteValue.h"
#include "model/Performance.h"
#include "model/PlaybackSchedule.h"

namespace pentara {

namespace {

static_assert(kTicksPerQuarter == 240 && LengthTicks(PlainLength(2)) == 240);

constexpr unsigned char kNoteOn = kNoteOnStatus;  // channel 0; velocity 0 ends a note
constexpr unsigned char kProgramChange = 0xC0;    // channel 0
constexpr int kChordChannel = 2;                  // the accompaniment's, as the player's

constexpr unsigned char kFileHeader[] = {
    0x4D, 0x54, 0x68, 0x64, 0x00, 0x00, 0x00, 0x06,  // "MThd", length 6
    0x00, 0x01, 0x00, 0x03, 0x00, 0xF0,              // format 1, 3 tracks, 240 ticks
};

constexpr unsigned char kPrelude[] = {
    0x00, 0xB0, 0x07, 0x7F,  // channel volume 127
};
constexpr unsigned char kTrackName[] = {0x00, 0xFF, 0x03};
constexpr char kUntitled[] = "Untitled";  // the name of the notes' track without a title

constexpr unsigned char kEndOfTrack[] = {0xFF, 0x2F, 0x00};

constexpr unsigned char kThirdTrack[] = {
    0x4D, 0x54, 0x72, 0x6B, 0x00, 0x00, 0x00, 0x16,  // "MTrk", length 22
    0x00, 0xB0, 0x07, 0x7F, 0x00, 0xFF, 0x03, 0x0A, '<',  'N',  'o',
    ' ',  'T',  'i',  't',  'l',  'e',  '>',  0x00, 0xFF, 0x2F, 0x00,
};

void AppendBytes(QByteArray& to, const unsigned char* bytes, qsizetype count) {
  to.append(reinterpret_cast<const char*>(bytes), count);
}

void AppendByte(QByteArray& to, int value) { to.append(static_cast<char>(value & 0xFF)); }

void AppendChunk(QByteArray& file, const QByteArray& track) {
  file.append("MTrk", 4);
  const auto length = static_cast<uint32_t>(track.size());
  for (int shift = 24; shift >= 0; shift -= 8) AppendByte(file, static_cast<int>(length >> shift));
  file.append(track);
}

int Log2(int value) {
  int n = 0;
  while (value > 1) {
    value >>= 1;
    ++n;
  }
  return n;
}

// Time signature, tempo and, for a key other than C, the key signature. The
// metronome clicks on the beat: a dotted quarter in 6/8, 9/8 and 12/8.
QByteArray ConductorTrack(const ScoreProperties& properties) {
  const Metre metre = WrittenMetre(properties);
  const bool compound = metre.beatUnit == 8 && metre.beats % 3 == 0 && metre.beats > 3;
  const int clocks = compound ? 36 : 96 / metre.beatUnit;
  QByteArray track;
  AppendBytes(track, reinterpret_cast<const unsigned char*>("\x00\xFF\x58\x04"), 4);
  AppendByte(track, metre.beats);
  AppendByte(track, Log2(metre.beatUnit));
  AppendByte(track, clocks);
  AppendByte(track, 8);
  const auto micros = static_cast<uint32_t>(std::lround(60'000'000.0 / properties.tempo));
  AppendBytes(track, reinterpret_cast<const unsigned char*>("\x00\xFF\x51\x03"), 4);
  AppendByte(track, static_cast<int>(micros >> 16));
  AppendByte(track, static_cast<int>(micros >> 8));
  AppendByte(track, static_cast<int>(micros));
  if (properties.keyFifths != 0) {
    AppendBytes(track, reinterpret_cast<const unsigned char*>("\x00\xFF\x59\x02"), 4);
    AppendByte(track, properties.keyFifths);  // two's complement: flats below zero
    AppendByte(track, 0);                     // major
  }
  track.append('\0');
  AppendBytes(track, kEndOfTrack, sizeof(kEndOfTrack));
  return track;
}

// The notes as the editor plays them (see model/Performance.h): the events in
// the order of the form, tied notes as one note, grace notes taken from the
// note they lead to, staccato and fermatas, the velocity of the marks. A run of
// rests is one delta time before the next Note On (or the end of track).
QByteArray NoteTrack(const EventSequence& events, const ScoreProperties& properties) {
  PerformanceOptions options;
  options.defaultVelocity = kDefaultVelocity;  // mezzo forte, as the editor plays it
  const std::vector<SoundingEvent> performance = Perform(events, properties, options);
  // Ticks from microseconds at the tempo the conductor track states; every
  // start is rounded once, so exact values (a triplet's eighth is 80 ticks at
  // any tempo) come out exact.
  const double usPerTick = properties.MsPerQuarter() * 1000.0 / kTicksPerQuarter;
  auto ticks = [usPerTick](int64_t us) {
    return static_cast<int64_t>(std::llround(static_cast<double>(us) / usPerTick));
  };
  QByteArray track;
  track.reserve(static_cast<qsizetype>(performance.size()) * 9 + 32);
  AppendBytes(track, kPrelude, sizeof(kPrelude));
  // The track's name: the score's title (UTF-8), which readers show as the song's.
  const QByteArray name =
      properties.title.empty() ? QByteArray(kUntitled) : QByteArray::fromStdString(properties.title);
  AppendBytes(track, kTrackName, sizeof(kTrackName));
  AppendVarLength(track, static_cast<uint32_t>(name.size()));
  track.append(name);
  if (properties.program > 0 && properties.program <= 127) {
    track.append('\0');
    AppendByte(track, kProgramChange);
    AppendByte(track, properties.program);
  }
  int64_t written = 0;  // tick of the last event written
  for (const SoundingEvent& s : performance) {
    if (s.key == 0 || !IsValidKey(s.key)) continue;
    const int64_t start = ticks(s.startUs);
    const int64_t end = ticks(s.startUs + s.soundUs);
    if (end <= start) continue;
    const int note = MidiNoteForKey(s.key);
    AppendVarLength(track, static_cast<uint32_t>(std::max<int64_t>(0, start - written)));
    const QByteArray lyric = LyricMetaEvent(*events[static_cast<size_t>(s.event)].extras);
    if (!lyric.isEmpty()) track.append(lyric).append('\0');  // the syllable, then its note at once
    AppendByte(track, kNoteOn);
    AppendByte(track, note);
    AppendByte(track, std::clamp(s.velocity, 1, 127));
    AppendVarLength(track, static_cast<uint32_t>(end - start));
    AppendByte(track, kNoteOn);
    AppendByte(track, note);
    track.append('\0');
    written = end;
  }
  const int64_t total = performance.empty() ? 0 : ticks(performance.back().startUs + performance.back().slotUs);
  AppendVarLength(track, static_cast<uint32_t>(std::max<int64_t>(0, total - written)));
  AppendBytes(track, kEndOfTrack, sizeof(kEndOfTrack));
  return track;
}

// The accompaniment's chords as the player sounds them, on channel 2; empty
// when there are none. At one tick the Note Offs go before the Note Ons.
QByteArray ChordTrack(const EventSequence& events, const ScoreProperties& properties) {
  PlaybackPlan plan = PlanPlayback(events, properties);
  AddAccompaniment(plan, events);
  if (plan.Accompaniment().empty()) return {};
  const double usPerTick = properties.MsPerQuarter() * 1000.0 / kTicksPerQuarter;
  struct Change {
    int64_t tick;
    bool on;
    int note;
    int velocity;
  };
  std::vector<Change> changes;
  for (const AccompanimentNote& n : plan.Accompaniment()) {
    const auto tick = [usPerTick](int64_t us) {
      return static_cast<int64_t>(std::llround(static_cast<double>(us) / usPerTick));
    };
    changes.push_back({tick(n.startUs), true, n.note, n.velocity});
    changes.push_back({tick(n.startUs + n.soundUs), false, n.note, 0});
  }
  std::stable_sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
    return a.tick != b.tick ? a.tick < b.tick : (!a.on && b.on);
  });
  QByteArray track;
  AppendBytes(track,
              reinterpret_cast<const unsigned char*>("\x00\xFF\x03\x06"
                                                     "Chords"),
              10);
  int64_t written = 0;
  for (const Change& c : changes) {
    AppendVarLength(track, static_cast<uint32_t>(std::max<int64_t>(0, c.tick - written)));
    AppendByte(track, kNoteOn + kChordChannel);
    AppendByte(track, c.note);
    AppendByte(track, c.on ? std::clamp(c.velocity, 1, 127) : 0);
    written = std::max(written, c.tick);
  }
  track.append('\0');
  AppendBytes(track, kEndOfTrack, sizeof(kEndOfTrack));
  return track;
}

}  // namespace

QByteArray BuildMidiFile(const ScoreEventStore& store, bool accompaniment) {
  const ExportedEvents exported(store);
  const EventSequence& events = exported.Sequence();
  ScoreProperties properties = store.Properties;
  if (!(properties.tempo > 0)) properties.tempo = kDefaultQuarterBpm;
  const QByteArray notes = NoteTrack(events, properties);
  QByteArray file;
  file.reserve(notes.size() + 128);
  AppendBytes(file, kFileHeader, sizeof(kFileHeader));
  AppendChunk(file, ConductorTrack(properties));
  AppendChunk(file, notes);
  AppendBytes(file, kThirdTrack, sizeof(kThirdTrack));
  const QByteArray chords = accompaniment ? ChordTrack(events, properties) : QByteArray();
  if (!chords.isEmpty()) {
    file[11] = 4;  // the header's count of tracks
    AppendChunk(file, chords);
  }
  return file;
}

}  // namespace pentara
