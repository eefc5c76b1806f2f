// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page number written after the "Pag." label at the foot of each page, in a
// built-in 5 x 7 pixel font: it looks the same on every machine, whatever fonts
// are installed.
#include <QImage>

namespace pentara {

// The label "Pag." covers x 338 to 357 and y 925 to 934 of the staff picture; the
// digits stand 2 px to the right of it, as tall as its capital P.
inline constexpr int kPageNumberX = 360;
inline constexpr int kPageNumberTop = 925;
inline constexpr int kDigitWidth = 5;
inline constexpr int kDigitHeight = 7;
inline constexpr int kDigitGap = 1;

// Writes number (1 or more) in black onto picture, an RGB32 page picture.
void DrawPageNumber(QImage& picture, int number);

// One digit of the same font, black on white, 5 x 7 (the triplet's "3").
QImage SmallDigitPicture(int digit);

}  // namespace pentara
