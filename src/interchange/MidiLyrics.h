// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lyrics in Standard MIDI Files, as karaoke files carry them: one lyric meta
// event (FF 05) per syllable at its note's onset, a syllable that the next one
// of its word follows ending in "-". Reading takes those events, or, in a
// karaoke (.kar) file without them, its text events (FF 01), where a syllable
// that begins a word starts with a space, "/" or "\".
#include <QByteArray>
#include <cstdint>
#include <string>
#include <vector>

#include "interchange/MidiFileCheck.h"
#include "model/EventExtras.h"
#include "model/ScoreFile.h"

namespace pentara {

// The lyric meta event of a note's syllable (FF 05, its length, the UTF-8
// text), without a delta time; empty when the note has none.
QByteArray LyricMetaEvent(const EventExtras& extras);

struct TimedSyllable {
  int64_t tick = 0;
  std::string text;     // UTF-8, without the marks around it
  bool goesOn = false;  // the next syllable belongs to the same word
};

// The syllables of every track of a file in the order of their ticks.
std::vector<TimedSyllable> ReadMidiLyrics(const std::vector<MidiTextEvent>& texts);

// Puts each syllable under the note of `events` (played from tick 0 at
// `ticksPerQuarter`) that starts nearest its tick, within a sixteenth; the
// places in the words follow from the hyphens. Returns how many syllables found
// no note of their own.
int AttachMidiLyrics(std::vector<ScoreFields>& events, const std::vector<TimedSyllable>& syllables,
                     int ticksPerQuarter);

}  // namespace pentara
