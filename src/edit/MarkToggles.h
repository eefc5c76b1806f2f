// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The changes that put marks on a passage of the score or take them off again:
// articulations, a slur, a dynamic mark and a hairpin, a grace note, a chord
// symbol and a lyric syllable. Each gives the splice of one undoable command
// over events first..last (1-based, first <= last); an empty splice (nothing
// inserted) when there is nothing to change.
#include <cstdint>
#include <string>

#include "edit/ScoreEditCommand.h"
#include "model/EventExtras.h"

namespace pentara {

// On every note of the passage, or off all of them when every note has it. The
// fermata also goes on rests.
EventSplice ToggleArticulation(const EventList& events, int first, int last, uint8_t flag);
// A slur from the first note to the last one (a single event: to the next
// note), or none when that slur is there.
EventSplice ToggleSlur(const EventList& events, int first, int last);
// The mark on the first event; the same mark again takes it off.
EventSplice ToggleDynamic(const EventList& events, int first, Dynamic dynamic);
// A hairpin from the first event to the last (a single event: to the next one),
// or none when that hairpin begins there.
EventSplice ToggleHairpin(const EventList& events, int first, int last, Hairpin kind);

// An acciaccatura of `key` (spelled by the key of `keyFifths`) put in before
// event `before` (1..size + 1: at the end, before the note entered next).
EventSplice InsertGraceNote(const EventList& events, int before, int key, int keyFifths);

// The chord symbol of note `index` becomes `text` (empty: none).
EventSplice SetChordText(const EventList& events, int index, const std::string& text);

// How a typed syllable ends: a space ends the word, a hyphen goes on to the
// next syllable of it, an underscore holds the syllable over the next note.
enum class SyllableEnd { kWord, kHyphen, kExtend };
// The lyric syllable of note `index` becomes `text`, its place in the word
// taken from the syllable before it (empty text: no syllable). A syllable that
// is extended keeps its place in the word.
EventSplice SetLyricSyllable(const EventList& events, int index, const std::string& text, SyllableEnd end);

// The next note after event `index` (1-based), or 0.
int NextNoteAfter(const EventList& events, int index);

}  // namespace pentara
