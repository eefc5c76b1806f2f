#pragma once
#include <cstdint>

namespace pentara {

// Layout cursor and page state: where the next glyph goes and whether the page
// still takes drawing.
struct PageState {
  int16_t CursorX = 40;       // x of the glyph stamped last
  int16_t LineTop = 35;       // top of the current line band (35 + 72k)
  int16_t DrawTop = 35;       // band top of the drawing operation in progress
  int16_t Advance = 0;        // step from CursorX to the next glyph
  int16_t PageIndex = 1;      // 1 while the page takes drawing, 2 once full
  int16_t PageFull = 0;       // -1 once the page has overflowed
  int16_t NewPagePending = 0; // -1: reset the view before the next note
  int PaperColor = 0xFFFFFF;  // sampled from layer 0 at (10, 10)
  // Sizes of the glyph buffers, read at every stamping call.
  int GlyphWidth = 0;
  int GlyphHeight = 0;
  int SharpWidth = 0;
  int SharpHeight = 0;
};

}  // namespace pentara
