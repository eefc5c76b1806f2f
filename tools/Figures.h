// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of the editor's pictures: the staff page, the note and rest
// glyphs, the accidentals, the time signature digits and the selector icons (the window icon is in AppIcon.h).
#include <QImage>

#include "Raster.h"

namespace pentara::tools {

// Staff page geometry.
constexpr int kPageWidth = 738;
constexpr int kPageHeight = 950;
constexpr int kStaffCount = 12;
constexpr int kFirstLineY = 38;    // top line of the first staff
constexpr int kStaffSpacing = 72;  // from one staff to the next
constexpr int kLineSpacing = 6;    // between the lines of a staff
constexpr int kLineLeft = 4;
constexpr int kLineRight = 720;  // inclusive

// Clef and page label boxes (inclusive bounds).
constexpr int kClefLeft = 5, kClefRight = 19, kClefTop = 29, kClefBottom = 71;
constexpr int kLabelLeft = 338, kLabelRight = 357, kLabelTop = 925, kLabelBottom = 934;

// Duration indexes: 0 sixteenth, 1 eighth, 2 quarter, 3 half, 4 whole.
GreyCanvas StaffPage();
GreyCanvas NoteSelectorIcon(int duration);  // 15 x 24, stem up
GreyCanvas StemUpNote(int duration);        // "Nota-d-0N.bmp"
GreyCanvas StemDownNote(int duration);      // "Nota-c-0N.bmp"
GreyCanvas RestFigure(int duration);        // rest glyph and rest selector icon
GreyCanvas SharpSign();                     // 11 x 15
GreyCanvas FlatSign();                      // 11 x 15, drawn like the sharp
GreyCanvas NaturalSign();                   // 11 x 15, drawn like the sharp
// The digits 0..9 of the time signature side by side, each 8 x 12, one blank
// column after each: 90 x 12.
GreyCanvas TimeDigits();

}  // namespace pentara::tools
