// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MarkRoom.h"

#include <algorithm>

#include "model/MusicTables.h"
#include "render/DynamicMarks.h"
#include "render/FormMarks.h"
#include "render/MarkFont.h"
#include "render/MarkInk.h"
#include "render/NoteMarks.h"
#include "render/TextMarks.h"

namespace pentara {

namespace {

// Rows kept free between the notes and a row of marks, and between two rows of marks.
constexpr int kClear = 1;
// Rows a slur takes beyond the notes and articulations it spans: two free rows,
// its two rows of thickness, and two for rounding and for a flatter arc when
// its ends lie nearer the notes than its middle.
constexpr int kSlurReach = 6;
// Rows of a note glyph, from its top (KeyOffset below the band top).
constexpr int kNoteGlyphRows = 24;
// Rows free between what one band holds and what the next holds, as without marks.
constexpr int kBetweenBands = MarkRoom::kBandRows - MarkRoom::kNotesAbove - MarkRoom::kNotesBelow - 1;

}  // namespace

MarkRoom RoomForMarks(const EventSequence& events) {
  MarkRoom room;
  int highest = -MarkRoom::kNotesAbove;  // the highest row taken
  int lowest = MarkRoom::kNotesBelow;    // the lowest row taken
  const MarkStaff staff{0};
  // The slur being read: its side's stem counts and the reach of its notes.
  bool inSlur = false;
  int stemsDown = 0, stemsUp = 0, spanTop = 0, spanBottom = 0;
  int slurHighest = highest, slurLowest = lowest;
  for (const EventRef& e : events) {
    const EventExtras& x = *e.extras;
    int articulationTop = MarkRoom::kBandRows, articulationBottom = -MarkRoom::kBandRows;  // none yet
    room.chords |= !x.chord.empty();
    room.endings |= x.ending != 0;
    room.dynamics |= x.dynamic != Dynamic::kNone || x.hairpin != Hairpin::kNone;
    room.lyrics |= !x.lyric.empty();
    // Articulations may reach past the notes: under a low stem-up note, and the
    // fermata over a high stem.
    if (x.articulations != 0 && IsValidKey(e.key)) {
      MarkInk measure;
      const bool down = e.key >= kFirstStemDownKey;
      StampArticulations(measure, HeadOfNoteGlyph(0, KeyOffset[static_cast<size_t>(e.key)], down), staff,
                         x.articulations);
      highest = std::min(highest, measure.Inked().top());
      lowest = std::max(lowest, measure.Inked().bottom());
      articulationTop = measure.Inked().top();
      articulationBottom = measure.Inked().bottom();
      if (inSlur) {
        spanTop = std::min(spanTop, articulationTop);
        spanBottom = std::max(spanBottom, articulationBottom);
      }
    }
    // A slur's notes, as their glyphs reach (a stem-down glyph's top is its
    // head, a stem-up one's its stem), with their articulations.
    if (inSlur && IsValidKey(e.key)) {
      const int glyphTop = KeyOffset[static_cast<size_t>(e.key)];
      spanTop = std::min(spanTop, glyphTop);
      spanBottom = std::max(spanBottom, glyphTop + kNoteGlyphRows - 1);
      (e.key >= kFirstStemDownKey ? stemsDown : stemsUp) += 1;
    }
    if (inSlur && x.slurEnd) {
      inSlur = false;
      if (SlurAbove(stemsDown, stemsUp)) {
        slurHighest = std::min(slurHighest, spanTop - kSlurReach);
      } else {
        slurLowest = std::max(slurLowest, spanBottom + kSlurReach);
      }
    }
    if (x.slurStart && IsValidKey(e.key)) {
      inSlur = true;
      const int glyphTop = KeyOffset[static_cast<size_t>(e.key)];
      stemsDown = e.key >= kFirstStemDownKey ? 1 : 0;
      stemsUp = 1 - stemsDown;
      spanTop = std::min(glyphTop, articulationTop);
      spanBottom = std::max(glyphTop + kNoteGlyphRows - 1, articulationBottom);
    }
  }
  highest = std::min(highest, slurHighest);
  lowest = std::max(lowest, slurLowest);
  room.slurTop = highest;
  room.slurBottom = lowest;

  // Upwards from the row above the highest note.
  if (room.chords) {
    room.chordTop = highest - kClear - kMarkTextRows;
    highest = room.chordTop;
  }
  if (room.endings) {
    room.endingLine = highest - kClear - 1 - kEndingHook;
    highest = room.endingLine;
  }
  // Downwards from the row below the lowest head.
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
  constexpr int kBorrowed = 1;
  static_assert(kBetweenBands - 2 * kBorrowed >= 4);
  const int freeAbove = kBorrowed;
  const int freeBelow = kBorrowed;
  if (highest < -MarkRoom::kNotesAbove) room.above = std::max(0, -MarkRoom::kNotesAbove - highest - freeAbove);
  if (lowest > MarkRoom::kNotesBelow) room.below = std::max(0, lowest - MarkRoom::kNotesBelow - freeBelow);
  // Without marks beyond them, the slurs may use the band's whole reach.
  if (!room.chords && !room.endings) room.slurTop = -(MarkRoom::kNotesAbove + room.above + freeAbove);
  if (!room.dynamics && !room.lyrics) room.slurBottom = MarkRoom::kNotesBelow + room.below + freeBelow;
  return room;
}

}  // namespace pentara
