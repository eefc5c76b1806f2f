// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in picture font of the title and the composer: a 5 x 7 pixel font in
// the style of the page numbers, with lower case, descenders and the accented
// letters of Latin-1.
#include "Raster.h"

namespace pentara::tools {

// One cell per character, 16 to a row: the 96 codes 0x20..0x7F, then the 96
// codes 0xA0..0xFF. In each cell rows 0..2 hold the accents of capitals, rows
// 3..9 the capitals (row 9 is the baseline), rows 10..11 the descenders; a lower
// case letter is rows 5..9, its accent rows 2..3. A glyph stands in the first 5
// of the 6 columns, so that no two cells touch; the font reader spaces the glyphs
// by their ink, not by the cells. The cell of 0x7F, a control code, holds the
// quarter note of a tempo mark ("♩ = 120").
constexpr int kFontCellWidth = 6;
constexpr int kFontCellHeight = 12;
constexpr int kFontColumns = 16;
constexpr int kFontRows = 12;

GreyCanvas TitleFontPicture();  // 96 x 144, black on white

}  // namespace pentara::tools
