// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figures.h"

#include <stdexcept>
#include <vector>

namespace pentara::tools {

namespace {

// Builds every picture as a new GreyCanvas, so calls share no changing state and may come in any
// order. Small glyphs come from text rows or black rectangles, while the clef goes through a
// CoverageBrush whose covered cells then become grey pixels. Notes are put together from a head, a
// stem and flags: StemUpNote is cut out of the selector icon, and StemDownNote reuses the same
// heads with the flags mirrored. The functions that take a duration throw std::out_of_range
// outside 0..4.
constexpr int kIconWidth = 15;
constexpr int kNoteHeight = 24;
constexpr int kHeadTop = 18;  // stem-up head rows 18..23; stem-down 0..5
// Column 7 is black in the top row of the filled and half heads, so a stem ending just above the
// head joins it without a gap.
constexpr int kStemUpColumn = 7;
// Column 1 is black in row 3 of the filled and half heads, which is where the stem-down stem
// starts.
constexpr int kStemDownColumn = 1;

// Note heads, 10 columns (the head itself in columns 1..8), 6 rows.
GreyCanvas FilledHead() {
  // Each of the three heads looks the same after a half turn, so one drawing serves a stem on the
  // right going up and a stem on the left going down.
  return GreyCanvas::FromRows({
      "....:###..",
      "..+#####+.",
      ".+#######.",
      ".#######+.",
      ".+#####+..",
      "..###:....",
  });
}

GreyCanvas HalfHead() {
  return GreyCanvas::FromRows({
      "....:###..",
      "..+##::##.",
      ".+#:...##.",
      ".##...:#+.",
      ".##::##+..",
      "..###:....",
  });
}

GreyCanvas WholeHead() {
  return GreyCanvas::FromRows({
      "..+####+..",
      ".###:.:##.",
      ".##....##.",
      ".##....##.",
      ".##:.:###.",
      "..+####+..",
  });
}

// Makes no range check: any value other than 3 and 4 gets the filled head. NoteSelectorIcon and
// StemDownNote reject bad indexes before they call it.
GreyCanvas HeadFor(int duration) {
  if (duration == 3) return HalfHead();
  if (duration == 4) return WholeHead();
  return FilledHead();
}

// Flags to the right of a stem-up stem, starting at its top: column 0 of these
// is the column right of the stem.
GreyCanvas EighthFlag() {
  // Six columns wide, so from column 8 it ends at column 13, inside the 15-column icon.
  // StemDownNote mirrors it and places it from column 2 to column 7.
  return GreyCanvas::FromRows({
      "#.....",
      "##....",
      "+##...",
      ".:##..",
      "..:##.",
      "...:##",
      "....+#",
      ".....#",
      ".....#",
      "....+#",
      "....#:",
      "...+:.",
  });
}

// The second flag leaves the stem four rows below the first. At 15 rows the pair ends at row 14,
// clear of the head that starts at row 18.
GreyCanvas SixteenthFlags() {
  return GreyCanvas::FromRows({
      "#.....",
      "##....",
      "+##...",
      ".:##..",
      "#.:##.",
      "##.:##",
      "+##.+#",
      ".:##.#",
      "..:##+",
      "...:##",
      "....+#",
      ".....#",
      "....+#",
      "....#:",
      "...+:.",
  });
}

bool HasStem(int duration) { return duration != 4; }

// Treble clef in page coordinates, drawn as one brush stroke from the inner end
// of the curl round the G line, out round the body, up to the top loop and down
// the spine to the hook, which ends in a ball.
void DrawTrebleClef(GreyCanvas& page) {
  // The box bounds are inclusive, hence the + 1: 19 - 5 + 1 = 15 columns and 71 - 29 + 1 = 43
  // rows. The brush drops whatever falls outside this box, so a clef that grows needs wider
  // bounds.
  const int w = kClefRight - kClefLeft + 1;
  const int h = kClefBottom - kClefTop + 1;
  CoverageBrush brush(w, h);
  const double ox = kClefLeft, oy = kClefTop;
  // Each entry is x, y and the full stroke width there; varying the width gives the line its thick
  // and thin parts.
  std::vector<StrokePoint> path = {
      {13.6, 56.4, 1.2}, {12.6, 54.0, 1.3}, {10.0, 54.4, 1.7}, {8.4, 57.2, 2.3},  {9.2, 61.2, 2.1},
      {12.4, 63.2, 1.6}, {16.2, 61.6, 1.3}, {17.8, 57.4, 1.3}, {16.4, 52.0, 1.3}, {12.6, 48.8, 1.6},
      {9.4, 46.0, 2.1},  {8.6, 42.4, 2.1},  {10.0, 38.4, 1.8}, {13.2, 34.6, 1.6}, {15.4, 31.6, 1.3},
      {15.0, 29.6, 1.1}, {13.2, 30.2, 1.1}, {11.9, 33.6, 1.2}, {11.5, 39.0, 1.2}, {11.8, 45.0, 1.2},
      {12.2, 52.0, 1.2}, {12.8, 60.0, 1.2}, {12.8, 66.0, 1.3}, {11.8, 69.6, 1.5}, {9.6, 70.6, 1.5},
  };
  // The brush counts from its own top-left corner, so the page coordinates are shifted by the box
  // origin here and DrawInto adds it back.
  for (StrokePoint& p : path) {
    p.x -= ox;
    p.y -= oy;
  }
  brush.Stroke(path);
  // The ball overlaps the last path point: their centres are about 2.1 apart, while the radii 1.7
  // and 0.75 add up to 2.45. It needs the same shift as the path.
  brush.Disc(8.6 - ox, 68.8 - oy, 1.7);
  brush.DrawInto(page, kClefLeft, kClefTop);
}

// "Pag." in a 20 x 10 box; the g hangs down to the last row.
GreyCanvas PageLabel() {
  return GreyCanvas::FromRows({
      "####................",
      "#...#...............",
      "#...#..###...####...",
      "####......#.#...#...",
      "#......####.#...#...",
      "#.....#...#.#...#.##",
      "#......####..####.##",
      "................#...",
      "............#...#...",
      ".............###....",
  });
}

}  // namespace

// The clef and the label are drawn once, the clef on the first staff only; the loop adds the lines
// of all twelve staves.
GreyCanvas StaffPage() {
  GreyCanvas page(kPageWidth, kPageHeight);
  DrawTrebleClef(page);
  page.Overlay(PageLabel(), kLabelLeft, kLabelTop);
  // The staff lines last, so that they stay pure black rows across the clef.
  for (int k = 0; k < kStaffCount; ++k) {
    for (int j = 0; j < 5; ++j) {
      // The last staff (k = 11) starts at 38 + 72 * 11 = 830 and its fifth line is at 854, well
      // above the page label at row 925.
      const int y = kFirstLineY + kStaffSpacing * k + kLineSpacing * j;
      // kLineRight is inclusive, so the width is 720 - 4 + 1 = 717.
      page.FillRect(kLineLeft, y, kLineRight - kLineLeft + 1, 1, kBlack);
    }
  }
  return page;
}

// The flag rows start level with the top of the stem and one column to its right, so they touch
// it. Quarter and half notes get a stem without flags, the whole note neither.
GreyCanvas NoteSelectorIcon(int duration) {
  if (duration < 0 || duration > 4) throw std::out_of_range("duration index");
  GreyCanvas icon(kIconWidth, kNoteHeight);
  icon.Overlay(HeadFor(duration), 0, kHeadTop);
  // Starting at row 0, a height of kHeadTop covers rows 0..17 and stops right above the head.
  if (HasStem(duration)) icon.FillRect(kStemUpColumn, 0, 1, kHeadTop, kBlack);
  if (duration == 1) icon.Overlay(EighthFlag(), kStemUpColumn + 1, 0);
  if (duration == 0) icon.Overlay(SixteenthFlags(), kStemUpColumn + 1, 0);
  return icon;
}

// Relies on NoteSelectorIcon for the range check, so a bad index throws before anything is
// cropped.
GreyCanvas StemUpNote(int duration) {
  // Flags reach column 13; the other values fit in 10 columns.
  const int width = duration <= 1 ? 14 : 10;
  return NoteSelectorIcon(duration).Crop(0, 0, width, kNoteHeight);
}

GreyCanvas StemDownNote(int duration) {
  if (duration < 0 || duration > 4) throw std::out_of_range("duration index");
  GreyCanvas glyph(10, kNoteHeight);
  glyph.Overlay(HeadFor(duration), 0, 0);
  // Starts at row 3 rather than 0, because column 1 is still blank in the head's first two rows
  // and a longer stem would stick out above its rounded edge. It runs down to row 23.
  if (HasStem(duration)) glyph.FillRect(kStemDownColumn, 3, 1, kNoteHeight - 3, kBlack);
  if (duration <= 1) {
    // Mirrored, the flags leave the stem at its foot and curl upwards.
    const GreyCanvas flags = (duration == 1 ? EighthFlag() : SixteenthFlags()).FlippedVertically();
    // Aligns the flags with the foot of the stem whatever their height: the eighth's 12 rows start
    // at row 12, the sixteenth's 15 rows at row 9.
    glyph.Overlay(flags, kStemDownColumn + 1, kNoteHeight - flags.Height());
  }
  return glyph;
}

// The rests are 10 columns wide and 19 rows high, except the half rest, which has 20 rows. Code
// that places them should ask the canvas for its height.
GreyCanvas RestFigure(int duration) {
  switch (duration) {
    case 0:  // sixteenth
      return GreyCanvas::FromRows({
          "..........", "..:##:..+#", "..####..#+", "..:###+##.", "....:+##:.", "......#+..", ".....+#...",
          ".:##:##...", ".####+#...", ".:###+....", "...:+#....", ".....#....", "....+#....", "....#+....",
          "....#.....", "...+#.....", "...#+.....", "...#......", "..+#......",
      });
    case 1:  // eighth
      return GreyCanvas::FromRows({
          "..........", "..........", "..........", "..........", ".+##+....+", ".####...+#", ".+###++##+",
          "...:+##+#.", ".......##.", "......+#+.", "......##..", ".....+#+..", ".....##...", "....+#+...",
          "....##....", "...+#+....", "...##.....", "..........", "..........",
      });
    case 2:  // quarter
      return GreyCanvas::FromRows({
          "..+.......", "..#+......", "..+#+.....", "...##+....", "...+###...", "....####..", "....+####.",
          "....####+.", "...####+..", "..+###+...", "..###:....", "..+#+.....", "...+#+....", "....+#+...",
          "....+##...", "..+####...", ".+##+:....", ".##:......", ".:##+.....",
      });
    case 3: {  // half: a block standing on a bar
      GreyCanvas rest(10, 20);
      // The block fills rows 7..9 and the bar follows in row 10, one column wider on each side.
      rest.FillRect(1, 7, 8, 3, kBlack);
      rest.FillRect(0, 10, 10, 1, kBlack);
      return rest;
    }
    case 4: {  // whole: a block hanging from a bar
      GreyCanvas rest(10, 19);
      // The reverse of the half rest: the bar is in row 7 and the block below it in rows 8..10.
      rest.FillRect(0, 7, 10, 1, kBlack);
      rest.FillRect(1, 8, 8, 3, kBlack);
      return rest;
    }
    default:
      throw std::out_of_range("duration index");
  }
}

// Both bars are two rows thick, in rows 3..4 and 9..10, and reach two columns beyond the uprights.
GreyCanvas SharpSign() {
  GreyCanvas sharp(11, 15);
  sharp.FillRect(3, 1, 1, 13, kBlack);
  sharp.FillRect(7, 1, 1, 13, kBlack);
  sharp.FillRect(1, 3, 9, 2, kBlack);
  sharp.FillRect(1, 9, 9, 2, kBlack);
  return sharp;
}

GreyCanvas FlatSign() {
  // The stem rises from the bowl; the bowl's middle (row 9) sits on the note's
  // line or space.
  return GreyCanvas::FromRows({
      "...........",
      "..#........",
      "..#........",
      "..#........",
      "..#........",
      "..#........",
      "..#........",
      "..#.+##+...",
      "..#+####+..",
      "..##+..##..",
      "..#...+#+..",
      "..#..+##...",
      "..#.+##....",
      "..####.....",
      "..##.......",
  });
}

// The bars lie in the same rows as the sharp's but only span the uprights. The left upright ends
// with the lower bar, and the right one starts within the upper bar.
GreyCanvas NaturalSign() {
  GreyCanvas natural(11, 15);
  natural.FillRect(3, 1, 1, 10, kBlack);
  natural.FillRect(7, 4, 1, 10, kBlack);
  natural.FillRect(3, 3, 5, 2, kBlack);
  natural.FillRect(3, 9, 5, 2, kBlack);
  return natural;
}

GreyCanvas TimeDigits() {
  static const char* const kDigits[10][12] = {
      {"..####..", ".##..##.", "##....##", "##....##", "##....##", "##....##", "##....##", "##....##", "##....##",
       "##....##", ".##..##.", "..####.."},
      {"...##...", "..###...", ".####...", "...##...", "...##...", "...##...", "...##...", "...##...", "...##...",
       "...##...", "...##...", ".######."},
      {"..####..", ".##..##.", "##....##", "......##", ".....##.", "....##..", "...##...", "..##....", ".##.....",
       "##......", "##......", "########"},
      {".#####..", "##...##.", "......##", "......##", ".....##.", "..####..", ".....##.", "......##", "......##",
       "......##", "##...##.", ".#####.."},
      {".....##.", "....###.", "...####.", "..##.##.", ".##..##.", "##...##.", "##...##.", "########", ".....##.",
       ".....##.", ".....##.", "....####"},
      {"#######.", "##......", "##......", "##......", "######..", ".....##.", "......##", "......##", "......##",
       "......##", "##...##.", ".#####.."},
      {"..####..", ".##..##.", "##......", "##......", "##.###..", "###..##.", "##....##", "##....##", "##....##",
       "##....##", ".##..##.", "..####.."},
      {"########", "......##", ".....##.", ".....##.", "....##..", "....##..", "...##...", "...##...", "..##....",
       "..##....", "..##....", "..##...."},
      {"..####..", ".##..##.", "##....##", "##....##", ".##..##.", "..####..", ".##..##.", "##....##", "##....##",
       "##....##", ".##..##.", "..####.."},
      {"..####..", ".##..##.", "##....##", "##....##", "##....##", "##....##", ".##..###", "..###.##", "......##",
       "......##", ".##..##.", "..####.."},
  };
  GreyCanvas strip(90, 12);
  for (int d = 0; d < 10; ++d) {
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 8; ++x) {
        // Digit d owns columns 9 * d to 9 * d + 8, and the last of them is never written, so it
        // stays white: the 3 fills columns 27..34 and leaves 35 blank. Characters other than '#'
        // count as white here, without the check that FromRows makes.
        if (kDigits[d][y][x] == '#') strip.Set(9 * d + x, y, kBlack);
      }
    }
  }
  return strip;
}

}  // namespace pentara::tools
