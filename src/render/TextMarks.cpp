// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/TextMarks.h"

#include <algorithm>
#include <limits>

namespace pentara {

// Prepares the text around the staff: it spells chords with music signs, stamps text and spaces
// out a row. PlaceChordSymbols measures the texts and leaves collisions to SpreadTexts. A sign is
// swapped only directly after A to G, judged on the input, so the second b of "Abb" stays a
// letter.
QString ChordDisplayText(const std::string& chord) {
  const QString text = QString::fromStdString(chord);
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const bool afterLetter = i > 0 && text[i - 1] >= u'A' && text[i - 1] <= u'G';
    if (c == u'#' && afterLetter) {
      shown += QChar(0x266F);
    } else if (c == u'b' && afterLetter) {
      shown += QChar(0x266D);
    } else {
      shown += c;
    }
  }
  return shown;
}

QRect StampText(MarkInk& ink, const PageTextFont& font, const QString& text, int left, int top, int pixelSize) {
  // Hands each dot on to ink but keeps a box of its own, so the result covers this text alone.
  MarkInk box([&ink](int x, int y) { ink.Dot(x, y); });
  box.Picture(font.Picture(text, pixelSize), left, top);
  return box.Inked();
}

std::vector<int> SpreadTexts(const std::vector<TextSlot>& row) {
  std::vector<int> lefts;
  lefts.reserve(row.size());
  int firstFree = std::numeric_limits<int>::min();
  for (const TextSlot& slot : row) {
    // After a text at 10 that is 20 wide, one wanting 25 with a gap of 4 begins at 34. The first
    // text ignores its gap.
    const int left = lefts.empty() ? slot.wanted : std::max(slot.wanted, firstFree + slot.gapBefore);
    lefts.push_back(left);
    firstFree = left + slot.width;
  }
  return lefts;
}

std::vector<int> PlaceChordSymbols(const PageTextFont& font, const std::vector<QString>& texts,
                                   const std::vector<int>& noteLefts) {
  std::vector<TextSlot> row;
  // Stops at the shorter list, so a text without a note gets no column.
  for (size_t i = 0; i < texts.size() && i < noteLefts.size(); ++i)
    row.push_back({noteLefts[i], font.Width(texts[i], kMarkTextPixelSize), kTextGap});
  return SpreadTexts(row);
}

}  // namespace pentara
