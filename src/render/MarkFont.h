// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in pixel letters of the marks: the digits and the period of the
// ending numbers ("1.", "2.", in the 5 x 7 style of the page number) and the bold
// letters p, m, f, s, z of the dynamics. Drawn from tables in the program, so the
// marks look the same on every machine.
#include <QRect>
#include <string_view>

#include "render/MarkInk.h"

namespace pentara {

class MarkFont {
 public:
  static constexpr int kDigitHeight = 7;
  // The dynamic letters: the x-height of p and m is 5 rows above the baseline;
  // f rises 3 rows above it and p and f go 3 rows below the baseline.
  static constexpr int kDynamicAscent = 8;   // rows from the top of an f to the baseline, the baseline included
  static constexpr int kDynamicDescent = 3;  // rows below the baseline
  static constexpr int kDynamicHeight = kDynamicAscent + kDynamicDescent;

  // Writes digits and periods with the top of the digits at top; returns the ink's box.
  static QRect StampNumber(MarkInk& ink, std::string_view text, int left, int top);
  static int NumberWidth(std::string_view text);
  // Writes the letters p, m, f, s, z with the top of an f at top.
  static QRect StampDynamicLetters(MarkInk& ink, std::string_view letters, int left, int top);
  static int DynamicLettersWidth(std::string_view letters);
};

}  // namespace pentara
