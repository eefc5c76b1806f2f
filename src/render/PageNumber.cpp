// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PageNumber.h"

#include <array>
#include <string>

namespace pentara {

namespace {

// One string per row, '#' for ink, in the style of the label's own letters.
constexpr std::array<std::array<const char*, kDigitHeight>, 10> kDigits = {{
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"####.", "....#", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
}};

constexpr QRgb kInk = 0xFF000000;

}  // namespace

// Each digit's left edge moves on by 5 + 1 px: 12 puts the "1" in columns 360 to 364 and the "2"
// in 366 to 370. Only ink pixels are written, so the picture shows through around the strokes.
void DrawPageNumber(QImage& picture, int number) {
  if (number < 1) return;
  const std::string digits = std::to_string(number);
  int left = kPageNumberX;
  for (const char digit : digits) {
    // number is at least 1 here, so to_string gives no minus sign and the index stays within 0 to
    // 9.
    const auto& rows = kDigits[static_cast<size_t>(digit - '0')];
    for (int row = 0; row < kDigitHeight; ++row) {
      for (int column = 0; column < kDigitWidth; ++column) {
        if (rows[static_cast<size_t>(row)][column] != '#') continue;
        const int x = left + column;
        const int y = kPageNumberTop + row;
        // Only the right and bottom edges need a test, since x and y start at positive constants
        // and grow. A number running off a small picture is clipped.
        if (x < picture.width() && y < picture.height()) picture.setPixel(x, y, kInk);
      }
    }
    left += kDigitWidth + kDigitGap;
  }
}

QImage SmallDigitPicture(int digit) {
  QImage picture(kDigitWidth, kDigitHeight, QImage::Format_RGB32);
  // A new QImage's pixels are uninitialised, so the paper is painted first. A digit outside 0 to 9
  // then returns as a blank white cell.
  picture.fill(0xFFFFFFFFu);
  if (digit < 0 || digit > 9) return picture;
  const auto& rows = kDigits[static_cast<size_t>(digit)];
  for (int row = 0; row < kDigitHeight; ++row) {
    for (int column = 0; column < kDigitWidth; ++column) {
      if (rows[static_cast<size_t>(row)][column] == '#') picture.setPixel(column, row, kInk);
    }
  }
  return picture;
}

}  // namespace pentara
