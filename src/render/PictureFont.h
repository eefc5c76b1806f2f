// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text written pixel by pixel from a built-in picture font ("TitleFont.png"), so
// that it looks the same on every machine, whatever fonts are installed.
//
// The picture holds one cell of 6 x 12 pixels per character, 16 cells to a row:
// the codes 0x20..0x7F, then 0xA0..0xFF (Latin-1). Dark pixels are ink. Row 9 of
// a cell is the baseline; rows 0..2 hold the accents of capitals, rows 10..11 the
// descenders. Glyphs are spaced by their ink, one pixel apart, so an "i" takes
// less room than an "m". The cell of 0x7F holds the quarter note "♩" of a tempo
// mark.
#include <QImage>
#include <QString>
#include <array>
#include <vector>

#include "model/Result.h"
#include "render/PixelLayer.h"

namespace pentara {

class PictureFont {
 public:
  static constexpr int kCellWidth = 6;
  static constexpr int kCellHeight = 12;
  static constexpr int kColumns = 16;
  static constexpr int kCells = 192;
  static constexpr int kPictureWidth = kColumns * kCellWidth;             // 96
  static constexpr int kPictureHeight = kCells / kColumns * kCellHeight;  // 144
  static constexpr int kBaselineRow = 9;
  static constexpr int kSpaceWidth = 3;  // a space (or no-break space), before scaling
  static constexpr int kGlyphGap = 1;    // between two glyphs, before scaling

  // The font of a picture of 96 x 144 pixels; the reason when it has another size.
  static Result<PictureFont> FromPicture(const QImage& picture);

  // The text as the font writes it: composed accents joined to their letters,
  // typographic quotes and dashes as the plain ones, "…" as three dots, and any
  // other character outside Latin-1 (or missing from the picture) as "?". The
  // quarter note "♩" (U+2669) becomes the code 0x7F of its cell.
  QString Writable(const QString& text) const;
  // Width in pixels of text written at scale (each font pixel a scale x scale square).
  int TextWidth(const QString& text, int scale) const;
  static int LineHeight(int scale) { return kCellHeight * scale; }

  // Writes text in black with the top of its cells at `top` and the ink of its
  // first glyph from `left`; pixels outside the picture are left out.
  void Stamp(QImage& picture, const QString& text, int left, int top, int scale) const;
  void Stamp(PixelLayer& layer, const QString& text, int left, int top, int scale) const;

 private:
  struct Cell {
    int inkLeft = 0;   // first column with ink, within the cell
    int inkWidth = 0;  // columns from the first to the last with ink; 0 for none
  };
  PictureFont() = default;
  // The cell a character of Writable text is drawn from.
  static int CellOf(char16_t c);
  int Advance(char16_t c) const;
  template <class SetInk>
  void Write(const QString& text, int left, int top, int scale, SetInk setInk) const;

  std::vector<std::vector<bool>> ink_;  // per cell, row-major kCellWidth x kCellHeight
  std::array<Cell, kCells> cells_{};
};

}  // namespace pentara
