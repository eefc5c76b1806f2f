// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text around the staff (chord symbols above it, lyric syllables below it) in the
// built-in page font, and the rule that keeps a row of texts from overlapping.
#include <QRect>
#include <QString>
#include <string>
#include <vector>

#include "render/MarkInk.h"
#include "render/PageText.h"

namespace pentara {

// The size the page writes chord symbols and lyrics at, and the rows its text
// pictures take (the font's ascent and descent at that size).
inline constexpr int kMarkTextPixelSize = 12;
inline constexpr int kMarkTextRows = 15;
// Columns kept free between two texts of a row.
inline constexpr int kTextGap = 4;

// A chord symbol as it is printed: "#" as "♯" and a "b" after a note letter as "♭".
QString ChordDisplayText(const std::string& chord);

// Draws text with the top of its picture at top; returns the ink's box.
QRect StampText(MarkInk& ink, const PageTextFont& font, const QString& text, int left, int top,
                int pixelSize = kMarkTextPixelSize);

// One text of a row: the column it wants to begin at, its width, and the columns
// it needs free before it (after the text before it).
struct TextSlot {
  int wanted = 0;
  int width = 0;
  int gapBefore = kTextGap;
};
// The first column of each text, left to right: each where it wants to be, or
// pushed right until it stands gapBefore clear of the one before. Texts never
// overlap; a text is never moved left of where it wants to be.
std::vector<int> SpreadTexts(const std::vector<TextSlot>& row);

// Chord symbols over one staff: each begins at its note head's left column
// (noteLefts) and is pushed right past the one before. Returns their columns.
std::vector<int> PlaceChordSymbols(const PageTextFont& font, const std::vector<QString>& texts,
                                   const std::vector<int>& noteLefts);

}  // namespace pentara
