// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/LyricLine.h"

#include <algorithm>

#include "render/TextMarks.h"

namespace pentara {

namespace {

bool WordGoesOn(Syllabic s) { return s == Syllabic::kBegin || s == Syllabic::kMiddle; }

// The last row with ink in the text picture of "x", plus one: the baseline.
int Baseline(const PageTextFont& font) {
  const QImage x = font.Picture(QStringLiteral("x"), kMarkTextPixelSize);
  for (int y = x.height() - 1; y >= 0; --y)
    for (int i = 0; i < x.width(); ++i)
      if (qAlpha(x.pixel(i, y)) >= 128) return y + 1;
  return x.height();
}

int XHeight(const PageTextFont& font) {
  const QImage x = font.Picture(QStringLiteral("x"), kMarkTextPixelSize);
  for (int y = 0; y < x.height(); ++y)
    for (int i = 0; i < x.width(); ++i)
      if (qAlpha(x.pixel(i, y)) >= 128) return Baseline(font) - y;
  return 0;
}

}  // namespace

LyricLinePlaces LayOutLyricLine(const std::vector<LyricNote>& notes, const std::function<int(const QString&)>& widthOf,
                                bool carriedExtender) {
  LyricLinePlaces places;
  places.syllableLefts.assign(notes.size(), -1);
  places.syllableWidths.assign(notes.size(), 0);
  int previous = -1;  // the note of the syllable before
  int firstFree = 0;  // the column after the syllable before
  for (size_t i = 0; i < notes.size(); ++i) {
    const LyricNote& note = notes[i];
    if (note.syllable.isEmpty()) continue;
    const int width = widthOf(note.syllable);
    int left = note.extend ? note.headLeft : (note.headLeft + note.headRight + 1 - width) / 2;
    // A syllable wider than its head is centred only as far as it starts under
    // the head: the room it needs is made after its note (LyricRoom), so that
    // it never reaches back under the note before, nor off the staff's start.
    left = std::max(left, note.headLeft - kSyllableOverhang);
    if (previous >= 0) {
      const bool hyphen = WordGoesOn(notes[static_cast<size_t>(previous)].syllabic);
      left = std::max(left, firstFree + (hyphen ? kHyphenWidth + 2 * kHyphenMargin : kWordGap));
    }
    places.syllableLefts[i] = left;
    places.syllableWidths[i] = width;
    previous = static_cast<int>(i);
    firstFree = left + width;
  }

  // Hyphens and extenders in the room the syllables left.
  int lastSyllable = -1;
  auto extenderOver = [&](int from, size_t firstNote, size_t endNote) {
    // Over the notes firstNote .. endNote - 1, stopping short of what follows.
    if (firstNote >= endNote) return;
    int right = notes[endNote - 1].headRight;
    if (endNote < notes.size() && places.syllableLefts[endNote] >= 0)
      right = std::min(right, places.syllableLefts[endNote] - kExtenderMargin - 1);
    if (right - from + 1 >= kMinExtender) places.extenders.push_back({from, right});
  };
  size_t firstSyllable = notes.size();
  for (size_t i = 0; i < notes.size(); ++i)
    if (places.syllableLefts[i] >= 0) {
      firstSyllable = i;
      break;
    }
  if (carriedExtender && !notes.empty()) extenderOver(notes.front().headLeft, 0, firstSyllable);
  for (size_t i = 0; i < notes.size(); ++i) {
    if (places.syllableLefts[i] < 0) continue;
    const LyricNote& note = notes[i];
    const int end = places.syllableLefts[i] + places.syllableWidths[i];  // first free column
    size_t next = i + 1;
    while (next < notes.size() && places.syllableLefts[next] < 0) ++next;
    if (note.extend) extenderOver(end + kExtenderMargin, i + 1, next);
    if (WordGoesOn(note.syllabic)) {
      const int gapEnd = next < notes.size() ? places.syllableLefts[next] : end + kHyphenWidth + 2 * kHyphenMargin;
      const int left = end + (gapEnd - end - kHyphenWidth) / 2;
      places.hyphens.push_back({left, left + kHyphenWidth - 1});
    }
    lastSyllable = static_cast<int>(i);
  }
  places.right = lastSyllable >= 0 ? places.syllableLefts[static_cast<size_t>(lastSyllable)] +
                                         places.syllableWidths[static_cast<size_t>(lastSyllable)] - 1
                                   : 0;
  for (const LyricSpan& s : places.hyphens) places.right = std::max(places.right, s.right);
  for (const LyricSpan& s : places.extenders) places.right = std::max(places.right, s.right);
  return places;
}

int LyricHyphenRow(const PageTextFont& font, int top) { return top + Baseline(font) - (XHeight(font) + 1) / 2; }

int LyricExtenderRow(const PageTextFont& font, int top) { return top + Baseline(font); }

void StampLyricLine(MarkInk& ink, const PageTextFont& font, const std::vector<LyricNote>& notes,
                    const LyricLinePlaces& places, int top) {
  for (size_t i = 0; i < notes.size() && i < places.syllableLefts.size(); ++i)
    if (places.syllableLefts[i] >= 0) StampText(ink, font, notes[i].syllable, places.syllableLefts[i], top);
  const int hyphenRow = LyricHyphenRow(font, top);
  for (const LyricSpan& s : places.hyphens) ink.Row(s.left, s.right, hyphenRow);
  const int extenderRow = LyricExtenderRow(font, top);
  for (const LyricSpan& s : places.extenders) ink.Row(s.left, s.right, extenderRow);
}

}  // namespace pentara
