// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "model/EventExtras.h"

namespace pentara {

// One note or rest of the score, with the place where its glyph was drawn.
struct ScoreEvent {
  // The event itself: what a score file stores.
  int16_t EventKey = 0;          // 1..36 for a note, 0 for a rest
  int16_t EventDuration = 0;     // duration index 0..4
  int16_t EventSharp = 0;        // 1 when drawn with a sharp
  int16_t EventOffset = 0;       // top of the glyph below the band top
  int16_t EventSharpOffset = 0;  // top of the sharp below the note glyph top
  int16_t EventGlyph = 0;        // index into NoteGlyphFiles or RestGlyphFiles
  // What the score line adds after the six numbers (dots, ties, spelling, marks).
  EventExtras Extras;
  // Placement on the page, written by the drawing code right after an append.
  int16_t EventX = 0;
  int16_t EventLineTop = 0;
  int16_t EventNoteOffset = 0;

  bool IsRest() const { return EventKey == 0; }
};

}  // namespace pentara
