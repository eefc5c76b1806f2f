// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of lyrics under one staff: the syllables under their notes, the
// hyphens between the syllables of a word and the extender lines of a syllable
// held over the following notes, placed so that nothing overlaps.
#include <QString>
#include <functional>
#include <vector>

#include "model/EventExtras.h"
#include "render/MarkInk.h"
#include "render/PageText.h"

namespace pentara {

// A note of the staff, in order, as the lyric line sees it.
struct LyricNote {
  int headLeft = 0;  // the head's first and last columns
  int headRight = 0;
  QString syllable;  // empty for a note without one
  Syllabic syllabic = Syllabic::kSingle;
  bool extend = false;  // an extender from this syllable over the following notes
};

struct LyricSpan {
  int left = 0;
  int right = 0;  // the last column
};

struct LyricLinePlaces {
  std::vector<int> syllableLefts;  // per note; -1 for a note without a syllable
  std::vector<int> syllableWidths;
  std::vector<LyricSpan> hyphens;    // one centred between two syllables of a word
  std::vector<LyricSpan> extenders;  // from after a syllable to the last note it is held over
  int right = 0;                     // the last column anything takes
};

// Hyphens are kHyphenWidth columns wide with kHyphenMargin free on either side;
// syllables of two words stand kWordGap apart; an extender begins kExtenderMargin
// after its syllable and is drawn only when at least kMinExtender columns long.
inline constexpr int kHyphenWidth = 4;
inline constexpr int kHyphenMargin = 2;
inline constexpr int kWordGap = 5;
// How far a syllable wider than its note head may start before the head: half
// the free columns of a plain 18-column advance around an 8-column head.
inline constexpr int kSyllableOverhang = 5;
inline constexpr int kExtenderMargin = 2;
inline constexpr int kMinExtender = 3;

// Places the syllables: each centred under its head (a syllable with an extender
// begins at its head's left column, as a held syllable is written), pushed right
// until it clears the one before it by a word gap, or by a hyphen and its margins
// within a word. A word that goes on past the last syllable of the line gets its
// hyphen after it; an extender carried over from the line before (carriedExtender)
// runs from the first head to the last note before the first syllable.
LyricLinePlaces LayOutLyricLine(const std::vector<LyricNote>& notes, const std::function<int(const QString&)>& widthOf,
                                bool carriedExtender = false);

// The rows of a line of text whose picture top is top: the hyphen's row (the
// middle of the x-height) and the extender's (the baseline, under the letters).
int LyricHyphenRow(const PageTextFont& font, int top);
int LyricExtenderRow(const PageTextFont& font, int top);

// Draws the placed line with the top of its text pictures at top.
void StampLyricLine(MarkInk& ink, const PageTextFont& font, const std::vector<LyricNote>& notes,
                    const LyricLinePlaces& places, int top);

}  // namespace pentara
