// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/MarkFont.h"

#include <array>
#include <cstring>

namespace pentara {

namespace {

// Writes short strings from tables of '#' rows. Each stamping method looks a character up, draws
// its rows through Draw and moves left on by the glyph's width; characters without a glyph are
// skipped and take no room. The width methods repeat the same lookup and advance without drawing,
// so a change to the spacing must be made in both or measured and drawn widths part.
constexpr int kGap = 1;  // between two characters

// The rows of one letter must be equally long, since its width is read from the first row alone.
struct Letter {
  char name;
  std::array<const char*, MarkFont::kDynamicHeight> rows;  // '#' for ink
};

// Indexed by the digit's value, so the order 0 to 9 matters.
constexpr std::array<std::array<const char*, MarkFont::kDigitHeight>, 10> kDigits = {{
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
// Two columns wide, with ink in the last two rows, so it stands on the digits' bottom row.
constexpr std::array<const char*, MarkFont::kDigitHeight> kPeriod = {"..", "..", "..", "..", "..", "##", "##"};

// Bold letters with a slight lean, as dynamics are engraved; rows 0..7 down to the
// baseline, 8..10 below it.
constexpr std::array<Letter, 5> kLetters = {{
    {'p',
     {"........", "........", "........", "..##.##.", "..###.##", ".##...##", ".##..##.", ".#####..", ".##.....",
      "##......", "####...."}},
    {'m',
     {"............", "............", "............", ".##.##..##..", ".###.####.##", ".##..##..##.", "##..##..##..",
      "##..##..##..", "............", "............", "............"}},
    {'f',
     {"....###", "...##..", "...##..", ".#####.", "..##...", "..##...", "..##...", ".##....", ".##....", ".##....",
      "##....."}},
    {'s',
     {"......", "......", "......", "..####", ".##...", "..###.", "....##", "####..", "......", "......", "......"}},
    {'z',
     {"......", "......", "......", ".#####", "....#.", "..##..", ".#....", "#####.", "......", "......", "......"}},
}};

// Case matters: 'P' finds nothing and gives null, which the callers take as a character to skip.
const Letter* LetterNamed(char c) {
  for (const Letter& l : kLetters)
    if (l.name == c) return &l;
  return nullptr;
}

int Width(const char* row) { return static_cast<int>(std::strlen(row)); }

// Each row is read up to its terminating zero. Dots of the pattern that are not '#' leave the page
// as it is.
template <size_t N>
void Draw(MarkInk& ink, const std::array<const char*, N>& rows, int left, int top) {
  for (size_t r = 0; r < N; ++r)
    for (int c = 0; rows[r][c] != '\0'; ++c)
      if (rows[r][c] == '#') ink.Dot(left + c, top + static_cast<int>(r));
}

const std::array<const char*, MarkFont::kDigitHeight>* NumberGlyph(char c) {
  if (c >= '0' && c <= '9') return &kDigits[static_cast<size_t>(c - '0')];
  if (c == '.') return &kPeriod;
  return nullptr;
}

}  // namespace

QRect MarkFont::StampNumber(MarkInk& ink, std::string_view text, int left, int top) {
  // Forwards to ink while measuring only this text; the box stays empty if no character has a
  // glyph.
  MarkInk box([&ink](int x, int y) { ink.Dot(x, y); });
  for (const char c : text) {
    const auto* glyph = NumberGlyph(c);
    if (!glyph) continue;
    Draw(box, *glyph, left, top);
    // A digit moves left on by 6 columns, a period by 3.
    left += Width((*glyph)[0]) + kGap;
  }
  return box.Inked();
}

// Takes off the gap counted after the last glyph: "1." is 5 + 1 + 2 + 1 - 1 = 8 columns. Text with
// no glyph gives 0.
int MarkFont::NumberWidth(std::string_view text) {
  int width = 0;
  for (const char c : text)
    if (const auto* glyph = NumberGlyph(c)) width += Width((*glyph)[0]) + kGap;
  return width > 0 ? width - kGap : 0;
}

QRect MarkFont::StampDynamicLetters(MarkInk& ink, std::string_view letters, int left, int top) {
  MarkInk box([&ink](int x, int y) { ink.Dot(x, y); });
  for (const char c : letters) {
    const Letter* letter = LetterNamed(c);
    if (!letter) continue;
    Draw(box, letter->rows, left, top);
    // kGap - 1 is 0, so the next letter starts right after this one's last column: in "mf" the f
    // begins 12 columns after the m.
    left += Width(letter->rows[0]) + kGap - 1;  // the lean lets the letters close up
  }
  return box.Inked();
}

// With no gap between letters there is none to take off at the end: "mf" is 12 + 7 = 19 columns.
int MarkFont::DynamicLettersWidth(std::string_view letters) {
  int width = 0;
  for (const char c : letters)
    if (const Letter* letter = LetterNamed(c)) width += Width(letter->rows[0]) + kGap - 1;
  return width;
}

}  // namespace pentara
