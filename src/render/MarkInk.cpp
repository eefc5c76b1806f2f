// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MarkInk.h"

#include <algorithm>

namespace pentara {

namespace {

// Carries the ink of marks to a picture, a page layer or a callback, and works out where a note
// glyph's head and stem lie. The drawing methods all come down to Dot, which grows the box and
// then calls the sink if there is one. DrawMarkPicture relies on this to run the same drawing
// first without a sink, then into a picture of the measured size.
constexpr int kInk = 0x000000;
constexpr int kStemUpHeadRows = 18;  // rows above the head in a stem-up glyph
constexpr int kHeadLineRow = 3;      // the head's row a staff line runs through
constexpr int kGlyphHeight = 24;

// Alpha is tested first because a fully transparent pixel can have black colour values and would
// otherwise count as ink.
bool IsInk(QRgb pixel, bool hasAlpha) {
  if (hasAlpha) return qAlpha(pixel) >= 128 && qGray(pixel) < 128;
  return qGray(pixel) < 128;
}

}  // namespace

NoteHeadPlace HeadOfNoteGlyph(int glyphX, int glyphTop, bool stemDown) {
  NoteHeadPlace head;
  head.left = glyphX + 1;
  head.right = glyphX + 8;
  head.stemUp = !stemDown;
  if (stemDown) {
    head.middleRow = glyphTop + kHeadLineRow;
    head.stemColumn = glyphX + 1;
    head.stemEndRow = glyphTop + kGlyphHeight - 1;
  } else {
    // With glyphTop 100, a stem-up head has its middle at row 121 and its stem end at 100; stem
    // down gives 103 and 123.
    head.middleRow = glyphTop + kStemUpHeadRows + kHeadLineRow;
    head.stemColumn = glyphX + 7;
    head.stemEndRow = glyphTop;
  }
  return head;
}

// Holds the picture by reference, so it must outlive this ink. Pixels outside it are dropped,
// though the box still counts them.
MarkInk::MarkInk(QImage& picture, QPoint origin)
    : setInk_([&picture, origin](int x, int y) {
        const int px = x - origin.x();
        const int py = y - origin.y();
        if (px >= 0 && py >= 0 && px < picture.width() && py < picture.height())
          picture.setPixel(px, py, 0xFF000000u | kInk);
      }) {}

MarkInk::MarkInk(PixelLayer& layer, int rowOffset)
    : setInk_([&layer, rowOffset](int x, int y) { layer.PSet(x, y - rowOffset, kInk); }) {}

void MarkInk::Dot(int x, int y) {
  inked_ |= QRect(x, y, 1, 1);
  if (setInk_) setInk_(x, y);
}

void MarkInk::Row(int x0, int x1, int y) {
  for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) Dot(x, y);
}

void MarkInk::Column(int x, int y0, int y1) {
  for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) Dot(x, y);
}

void MarkInk::Block(int x, int y, int w, int h) {
  for (int i = 0; i < w; ++i)
    for (int j = 0; j < h; ++j) Dot(x + i, y + j);
}

void MarkInk::Picture(const QImage& picture, int x, int y) {
  const bool alpha = picture.hasAlphaChannel();
  for (int j = 0; j < picture.height(); ++j)
    for (int i = 0; i < picture.width(); ++i)
      if (IsInk(picture.pixel(i, j), alpha)) Dot(x + i, y + j);
}

// draw must ink the same pixels on both runs; any outside the box measured first would be cut off.
MarkPicture DrawMarkPicture(const std::function<void(MarkInk& ink)>& draw) {
  MarkInk measure;
  draw(measure);
  const QRect box = measure.Inked();
  if (box.isEmpty()) return {};
  MarkPicture mark{QImage(box.size(), QImage::Format_RGB32), box.topLeft()};
  mark.picture.fill(0xFFFFFFFFu);
  MarkInk ink(mark.picture, box.topLeft());
  draw(ink);
  return mark;
}

}  // namespace pentara
