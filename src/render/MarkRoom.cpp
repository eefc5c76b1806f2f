// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MarkRoom.h"

#include <algorithm>

#include "render/DynamicMarks.h"
#include "render/FormMarks.h"
#include "render/MarkFont.h"
#include "render/TextMarks.h"

namespace pentara {

namespace {

// Rows kept free between the notes and a row of marks, and between two rows of marks.
constexpr int kClear = 1;
// Rows free between what one band holds and what the next holds, as without marks.
constexpr int kBetweenBands = MarkRoom::kBandRows - MarkRoom::kNotesAbove - MarkRoom::kNotesBelow - 1;

}  // namespace

MarkRoom RoomForMarks(const EventSequence& events) {
  MarkRoom room;
  for (const EventRef& e : events) {
    const EventExtras& x = *e.extras;
    room.chords |= !x.chord.empty();
    room.endings |= x.ending != 0;
    room.dynamics |= x.dynamic != Dynamic::kNone || x.hairpin != Hairpin::kNone;
    room.lyrics |= !x.lyric.empty();
  }

  // Upwards from the row above the highest stem.
  int highest = -MarkRoom::kNotesAbove;  // the highest row taken
  if (room.chords) {
    room.chordTop = highest - kClear - kMarkTextRows;
    highest = room.chordTop;
  }
  if (room.endings) {
    room.endingLine = highest - kClear - 1 - kEndingHook;
    highest = room.endingLine;
  }
  // Downwards from the row below the lowest head.
  int lowest = MarkRoom::kNotesBelow;  // the lowest row taken
  if (room.dynamics) {
    room.dynamicTop = lowest + kClear + 1;
    room.hairpinMiddle = DynamicMiddleRow(room.dynamicTop);
    lowest = std::max(room.dynamicTop + MarkFont::kDynamicHeight - 1, room.hairpinMiddle + kHairpinOpening / 2);
  }
  if (room.lyrics) {
    room.lyricTop = lowest + kClear + 1;
    lowest = room.lyricTop + kMarkTextRows - 1;
  }

  // The marks above take the room over the notes' own reach, the ones below the
  // room under it; each may use kBorrowed of the free rows between two bands, so
  // that the rest stays free even when both neighbours have marks.
  constexpr int kBorrowed = 2;
  static_assert(kBetweenBands - 2 * kBorrowed >= 4);
  const int freeAbove = kBorrowed;
  const int freeBelow = kBorrowed;
  if (highest < -MarkRoom::kNotesAbove) room.above = std::max(0, -MarkRoom::kNotesAbove - highest - freeAbove);
  if (lowest > MarkRoom::kNotesBelow) room.below = std::max(0, lowest - MarkRoom::kNotesBelow - freeBelow);
  return room;
}

}  // namespace pentara
