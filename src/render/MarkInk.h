// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the marks around the notes (repeat signs, endings, articulations,
// dynamics, slurs, text) put their ink, and the staff and note geometry they are
// placed by. A mark only ever blackens pixels: it never writes paper, so it can be
// drawn over the staff lines and beside other glyphs without wiping them.
//
// Rows and columns are those of the page the layout works in (page coordinates
// when the ink goes to the page layers).
#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>

#include "render/PixelLayer.h"

namespace pentara {

// The five lines of one staff, placed by its band top as the staff picture has
// them: line i (0 = top) at row top + 3 + 6 i, 6 px apart, from column 4 to 720.
struct MarkStaff {
  static constexpr int kFirstLineOffset = 3;
  static constexpr int kLineGap = 6;
  static constexpr int kLeft = 4;
  static constexpr int kRight = 720;

  int top = 0;  // the band top

  int LineRow(int line) const { return top + kFirstLineOffset + kLineGap * line; }
  int TopLine() const { return LineRow(0); }
  int BottomLine() const { return LineRow(4); }
  // The middle row of space s (1 = between lines 0 and 1, ..., 4 = the lowest).
  int SpaceMiddle(int space) const { return LineRow(space - 1) + kLineGap / 2; }
  // A row where a staff line or a ledger line would run (the lines' lattice).
  bool OnLineLattice(int row) const {
    const int d = row - TopLine();
    return ((d % kLineGap) + kLineGap) % kLineGap == 0;
  }
};

// A note head as a mark is placed against it: its columns, its rows and its stem.
struct NoteHeadPlace {
  int left = 0;        // first column of the head's ink
  int right = 0;       // last column of the head's ink
  int middleRow = 0;   // the row a staff line runs through when the head sits on one
  bool stemUp = true;  // a whole note counts as stem up (no stem: stemEnd is the head)
  int stemEndRow = 0;  // the stem's far end (its top when stem up)
  int stemColumn = 0;

  int Top() const { return middleRow - 3; }  // the built-in heads: 6 rows, the line through the 4th
  int Bottom() const { return middleRow + 2; }
  int Middle() const { return (left + right) / 2; }
};

// The head of one of the built-in note glyphs (10 x 24 or 14 x 24) stamped with
// its top-left at (glyphX, glyphTop): stem-up glyphs hold the head in their last
// 6 rows, stem-down glyphs in their first 6.
NoteHeadPlace HeadOfNoteGlyph(int glyphX, int glyphTop, bool stemDown);

// The sink of a mark's ink, and the box of everything it received.
class MarkInk {
 public:
  // Only measures: the box grows, no pixel is written.
  MarkInk() = default;
  // Into an RGB32 picture whose pixel (0, 0) stands at origin on the page.
  explicit MarkInk(QImage& picture, QPoint origin = {});
  // Into one layer, whose row 0 is page row rowOffset.
  explicit MarkInk(PixelLayer& layer, int rowOffset = 0);
  // Into anything: setInk blackens one pixel of the page.
  explicit MarkInk(std::function<void(int x, int y)> setInk) : setInk_(std::move(setInk)) {}

  void Dot(int x, int y);
  // Columns x0..x1 (either order) of row y.
  void Row(int x0, int x1, int y);
  // Rows y0..y1 (either order) of column x.
  void Column(int x, int y0, int y1);
  // w x h pixels from (x, y).
  void Block(int x, int y, int w, int h);
  // A picture's dark or opaque-black pixels with its top-left at (x, y): a glyph
  // drawn as '#' rows, or a text picture (black on transparent).
  void Picture(const QImage& picture, int x, int y);
  template <size_t N>
  void Rows(const char* const (&rows)[N], int x, int y) {
    for (size_t r = 0; r < N; ++r)
      for (int c = 0; rows[r][c] != '\0'; ++c)
        if (rows[r][c] == '#') Dot(x + c, y + static_cast<int>(r));
  }

  // Everything inked so far (an empty rectangle before the first pixel).
  QRect Inked() const { return inked_; }
  void ResetBox() { inked_ = QRect(); }

 private:
  std::function<void(int, int)> setInk_;
  QRect inked_;
};

// A mark as a picture of its own: white paper with the ink in black, just large
// enough for it, and the page position of its top-left pixel (to stamp it onto
// the page layers as ink over what is there). draw runs twice: once measuring,
// once drawing. A mark with no ink gives a null picture.
struct MarkPicture {
  QImage picture;  // RGB32
  QPoint at;
};
MarkPicture DrawMarkPicture(const std::function<void(MarkInk& ink)>& draw);

}  // namespace pentara
