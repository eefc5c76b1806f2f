// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace pentara {

inline constexpr int16_t kBandStartX = 40;    // x of the first glyph of a band
inline constexpr int16_t kFirstLineTop = 35;  // top of the first staff's band on a page
inline constexpr int16_t kFirstPageIndex = 1;

// Layout cursor and page state: where the next glyph goes. Rows are page
// coordinates across all pages: band k of page p has its top at
// (p - 1) * 950 + 35 + 72k. The store's 5000 events fill at most 20 pages (21
// sharp notes to a band), well inside the 16-bit rows.
struct PageState {
  int16_t CursorX = kBandStartX;        // x of the glyph stamped last
  int16_t LineTop = kFirstLineTop;      // top of the current line band
  int16_t DrawTop = kFirstLineTop;      // band top of the drawing operation in progress
  int16_t Advance = 0;                  // step from CursorX to the next glyph
  int16_t PageIndex = kFirstPageIndex;  // the page of LineTop, from 1
  int PaperColor = 0xFFFFFF;            // sampled from layer 0 at (10, 10)
  // Sizes of the glyph buffers, read at every stamping call.
  int GlyphWidth = 0;
  int GlyphHeight = 0;
  int SharpWidth = 0;
  int SharpHeight = 0;
};

}  // namespace pentara
