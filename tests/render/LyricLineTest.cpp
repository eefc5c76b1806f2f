// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "render/LyricLine.h"
#include "render/TextMarks.h"

namespace pentara {
namespace {

// Every character 6 columns wide, so the expected columns can be worked out by hand.
int SixEach(const QString& s) { return 6 * static_cast<int>(s.size()); }

// A note every `step` columns from 40, with the built-in head's 8 columns.
std::vector<LyricNote> Line(const std::vector<std::pair<const char*, Syllabic>>& syllables, int step) {
  std::vector<LyricNote> notes;
  int x = 40;
  for (const auto& [text, syllabic] : syllables) {
    notes.push_back({x + 1, x + 8, QString::fromUtf8(text), syllabic, false});
    x += step;
  }
  return notes;
}

TEST(LyricLine, RoomySyllablesStandCentredWithHyphensBetween) {
  std::vector<LyricNote> notes =
      Line({{"la", Syllabic::kBegin}, {"ri", Syllabic::kEnd}, {"o", Syllabic::kSingle}, {"", Syllabic::kSingle}}, 40);
  notes[2].extend = true;  // "o" held over the last note
  const LyricLinePlaces p = LayOutLyricLine(notes, SixEach);
  // Centred under heads 41..48: (41 + 48 + 1 - 12) / 2 = 39; "o" with its extender
  // begins at its head's left column.
  EXPECT_EQ(p.syllableLefts, (std::vector<int>{39, 79, 121, -1}));
  // The hyphen in the middle of the gap 51..78.
  ASSERT_EQ(p.hyphens.size(), 1u);
  EXPECT_EQ(p.hyphens[0].left, 51 + (28 - kHyphenWidth) / 2);
  EXPECT_EQ(p.hyphens[0].right - p.hyphens[0].left + 1, kHyphenWidth);
  // The extender from 2 columns after "o" to the last head's right column.
  ASSERT_EQ(p.extenders.size(), 1u);
  EXPECT_EQ(p.extenders[0].left, 121 + 6 + kExtenderMargin);
  EXPECT_EQ(p.extenders[0].right, 160 + 8);
  EXPECT_EQ(p.right, 168);
}

// A syllable wider than its note's room starts at its head, where the room made
// after the note (LyricRoom) holds it: centred, the first one would begin off
// the staff's start and the others under the note before theirs.
TEST(LyricLine, WideSyllablesStartUnderTheirOwnHeads) {
  // Heads at 40, 130, 220 (room made for the 14 wide characters, 84 columns).
  const std::vector<LyricNote> notes = Line(
      {{"Supercalifragi", Syllabic::kSingle}, {"listicoespiral", Syllabic::kSingle}, {"o", Syllabic::kSingle}}, 90);
  const LyricLinePlaces p = LayOutLyricLine(notes, SixEach);
  EXPECT_EQ(p.syllableLefts, (std::vector<int>{41 - kSyllableOverhang, 131 - kSyllableOverhang, 222}));
}

TEST(LyricLine, WordsAcrossTheLineEnd) {
  // The word goes on on the next line: a hyphen after its last syllable here.
  std::vector<LyricNote> notes = Line({{"glo", Syllabic::kBegin}, {"ri", Syllabic::kMiddle}}, 40);
  LyricLinePlaces p = LayOutLyricLine(notes, SixEach);
  ASSERT_EQ(p.hyphens.size(), 2u);
  const int riEnd = p.syllableLefts[1] + 12;
  EXPECT_EQ(p.hyphens[1].left, riEnd + kHyphenMargin);
  // An extender carried over from the line before runs under the notes before the first syllable.
  notes = Line({{"", Syllabic::kSingle}, {"", Syllabic::kSingle}, {"a", Syllabic::kSingle}}, 18);
  p = LayOutLyricLine(notes, SixEach, /*carriedExtender=*/true);
  ASSERT_EQ(p.extenders.size(), 1u);
  EXPECT_EQ(p.extenders[0].left, 41);
  EXPECT_EQ(p.extenders[0].right, 58 + 8);
  // Too short to show: nothing.
  notes = Line({{"", Syllabic::kSingle}, {"aaaaa", Syllabic::kSingle}}, 6);
  EXPECT_TRUE(LayOutLyricLine(notes, SixEach, true).extenders.empty());
}

using Points = std::set<std::pair<int, int>>;

// The pixels of one piece of the line.
Points Ink(const std::function<void(MarkInk&)>& draw) {
  Points points;
  MarkInk ink([&points](int x, int y) { points.insert({x, y}); });
  draw(ink);
  return points;
}

bool Touch(const Points& a, const Points& b) {
  for (const auto& [x, y] : a)
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (b.count({x + dx, y + dy})) return true;
  return false;
}

// Notes at the page's 18-column advance with long syllables: everything is pushed
// apart, nothing overlaps or touches, and every syllable stays at or right of its note.
TEST(LyricLine, ADenseLineWhereNothingOverlaps) {
  const Result<PageTextFont> loaded = PageTextFont::Load();
  ASSERT_TRUE(loaded.ok());
  const PageTextFont& font = loaded.value();
  std::vector<LyricNote> notes = Line({{"Wun", Syllabic::kBegin},
                                       {"der", Syllabic::kMiddle},
                                       {"bar", Syllabic::kEnd},
                                       {"mmmm", Syllabic::kSingle},
                                       {"ist", Syllabic::kSingle},
                                       {"", Syllabic::kSingle},
                                       {"", Syllabic::kSingle},
                                       {"", Syllabic::kSingle},
                                       {"già", Syllabic::kBegin},
                                       {"W", Syllabic::kEnd},
                                       {"Ég", Syllabic::kSingle},
                                       {"", Syllabic::kSingle},
                                       {"", Syllabic::kSingle},
                                       {"i", Syllabic::kBegin},
                                       {"i", Syllabic::kEnd}},
                                      18);
  notes[4].extend = true;
  notes[10].extend = true;
  const auto width = [&](const QString& s) { return font.Width(s, kMarkTextPixelSize); };
  const LyricLinePlaces p = LayOutLyricLine(notes, width);
  const int top = 200;

  std::vector<Points> pieces;
  int lastRight = -1000;
  for (size_t i = 0; i < notes.size(); ++i) {
    if (p.syllableLefts[i] < 0) continue;
    const int wanted = notes[i].extend ? notes[i].headLeft
                                       : (notes[i].headLeft + notes[i].headRight + 1 - width(notes[i].syllable)) / 2;
    EXPECT_GE(p.syllableLefts[i], wanted) << i;
    EXPECT_GT(p.syllableLefts[i], lastRight) << i;
    lastRight = p.syllableLefts[i] + p.syllableWidths[i] - 1;
    pieces.push_back(Ink([&](MarkInk& ink) { StampText(ink, font, notes[i].syllable, p.syllableLefts[i], top); }));
  }
  const int hyphenRow = LyricHyphenRow(font, top);
  const int extenderRow = LyricExtenderRow(font, top);
  EXPECT_EQ(p.hyphens.size(), 4u);  // Wun-der-bar, già-W, i-i
  // "ist" was pushed past the notes it is held over, so only "Ég" shows its extender.
  ASSERT_EQ(p.extenders.size(), 1u);
  EXPECT_GT(p.extenders[0].left, p.syllableLefts[10] + p.syllableWidths[10]);
  EXPECT_EQ(p.extenders[0].right, notes[12].headRight);
  for (const LyricSpan& s : p.hyphens) {
    EXPECT_EQ(s.right - s.left + 1, kHyphenWidth);
    pieces.push_back(Ink([&](MarkInk& ink) { ink.Row(s.left, s.right, hyphenRow); }));
  }
  for (const LyricSpan& s : p.extenders)
    pieces.push_back(Ink([&](MarkInk& ink) { ink.Row(s.left, s.right, extenderRow); }));
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_FALSE(pieces[i].empty()) << i;
    for (size_t j = i + 1; j < pieces.size(); ++j) EXPECT_FALSE(Touch(pieces[i], pieces[j])) << i << " " << j;
  }
  // The whole line drawn at once is exactly its pieces.
  Points all;
  for (const Points& piece : pieces) all.insert(piece.begin(), piece.end());
  EXPECT_EQ(Ink([&](MarkInk& ink) { StampLyricLine(ink, font, notes, p, top); }), all);
  // The hyphen sits in the middle of the x-height, the extender on the baseline.
  const Points x = Ink([&](MarkInk& ink) { StampText(ink, font, QStringLiteral("x"), 0, top); });
  int xTop = 10000;
  int xBottom = -1;
  for (const auto& pt : x) {
    xTop = std::min(xTop, pt.second);
    xBottom = std::max(xBottom, pt.second);
  }
  EXPECT_GT(hyphenRow, xTop);
  EXPECT_LT(hyphenRow, xBottom);
  EXPECT_EQ(extenderRow, xBottom + 1);
}

TEST(TextRows, SpreadTextsPushesRightAndNeverLeft) {
  struct Case {
    std::vector<TextSlot> row;
    std::vector<int> lefts;
  };
  const Case cases[] = {
      {{}, {}},
      {{{10, 20, 4}}, {10}},
      {{{10, 20, 4}, {40, 5, 4}}, {10, 40}},                  // room enough
      {{{10, 20, 4}, {20, 5, 4}, {21, 5, 8}}, {10, 34, 47}},  // pushed, and pushed on
      {{{10, 20, 4}, {0, 5, 4}}, {10, 34}},                   // never left of the one before
  };
  for (const Case& c : cases) EXPECT_EQ(SpreadTexts(c.row), c.lefts);
}

TEST(TextRows, ChordSymbolsWithTheirSigns) {
  EXPECT_EQ(ChordDisplayText("F#m7/C#"), QString::fromUtf8("F♯m7/C♯"));
  EXPECT_EQ(ChordDisplayText("Bbø"), QString::fromUtf8("B♭ø"));
  EXPECT_EQ(ChordDisplayText("Cm7b5"), QString::fromUtf8("Cm7b5"));
  EXPECT_EQ(ChordDisplayText("Ebsus4/Bb"), QString::fromUtf8("E♭sus4/B♭"));
  const Result<PageTextFont> font = PageTextFont::Load();
  ASSERT_TRUE(font.ok());
  // Chords on neighbouring notes stand apart.
  const std::vector<QString> texts = {ChordDisplayText("F#m7/C#"), ChordDisplayText("G")};
  const std::vector<int> lefts = PlaceChordSymbols(font.value(), texts, {41, 59});
  EXPECT_EQ(lefts[0], 41);
  EXPECT_EQ(lefts[1], 41 + font.value().Width(texts[0], kMarkTextPixelSize) + kTextGap);
}

}  // namespace
}  // namespace pentara
