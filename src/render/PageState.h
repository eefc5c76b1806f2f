#pragma once
#include <cstdint>

namespace pentara {

inline constexpr int16_t kBandStartX = 40;    // x of the first glyph of a band
inline constexpr int16_t kFirstLineTop = 35;  // top of the first staff's band
// PageIndex while the page takes drawing, and once it has overflowed.
inline constexpr int16_t kDrawingPageIndex = 1;
inline constexpr int16_t kFullPageIndex = 2;

// Layout cursor and page state: where the next glyph goes and whether the page
// still takes drawing.
struct PageState {
  int16_t CursorX = kBandStartX;  // x of the glyph stamped last
  int16_t LineTop = kFirstLineTop; // top of the current line band (35 + 72k)
  int16_t DrawTop = kFirstLineTop; // band top of the drawing operation in progress
  int16_t Advance = 0;             // step from CursorX to the next glyph
  int16_t PageIndex = kDrawingPageIndex;
  int16_t PageFull = 0;       // -1 once the page has overflowed
  int16_t NewPagePending = 0; // -1: reset the view before the next note
  int PaperColor = 0xFFFFFF;  // sampled from layer 0 at (10, 10)
  bool TakesDrawing() const { return PageIndex == kDrawingPageIndex; }
  // Sizes of the glyph buffers, read at every stamping call.
  int GlyphWidth = 0;
  int GlyphHeight = 0;
  int SharpWidth = 0;
  int SharpHeight = 0;
};

}  // namespace pentara
