// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "model/MusicTables.h"
#include "model/ScoreFields.h"
#include "render/DynamicMarks.h"
#include "render/FormMarks.h"
#include "render/MarkFont.h"
#include "render/MarkRoom.h"
#include "render/PageText.h"
#include "render/TextMarks.h"

namespace pentara {
namespace {

std::vector<ScoreFields> Notes(int count) {
  std::vector<ScoreFields> notes;
  for (int i = 0; i < count; ++i) notes.push_back(ScoreFields(13 + i % 10, 2, 0, 0, 0, 2));
  return notes;
}

// A row range taken by one kind of mark, relative to the band top.
struct Rows {
  int first;
  int last;
};

TEST(MarkRoom, AScoreWithoutTheseMarksKeepsItsBands) {
  std::vector<ScoreFields> notes = Notes(8);
  // Marks drawn in the notes' own room ask for none.
  notes[1].extras.articulations = kStaccato | kAccent;
  notes[2].extras.slurStart = true;
  notes[3].extras.slurEnd = true;
  notes[4].extras.grace = true;
  notes[5].extras.repeatEnd = true;
  const MarkRoom room = RoomForMarks(EventSequence(notes));
  EXPECT_FALSE(room.Any());
  EXPECT_EQ(room.BandPitch(), 72);
  // Twelve bands of 72 rows from row 35 still end above the page number (row 925).
  EXPECT_LE(35 + 12 * room.BandPitch(), 925);
  EXPECT_FALSE(RoomForMarks(EventSequence(std::vector<ScoreFields>{})).Any());
}

TEST(MarkRoom, EachKindOfMarkGetsRowsOfItsOwn) {
  struct Case {
    bool chord, ending, dynamic, hairpin, lyric;
  };
  const Case cases[] = {
      {true, false, false, false, false}, {false, true, false, false, false}, {false, false, true, false, false},
      {false, false, false, true, false}, {false, false, false, false, true}, {true, true, false, false, false},
      {false, false, true, false, true},  {true, true, true, true, true},
  };
  for (const Case& c : cases) {
    std::vector<ScoreFields> notes = Notes(6);
    if (c.chord) notes[0].extras.chord = "F#m7";
    if (c.ending) notes[2].extras.ending = 1;
    if (c.dynamic) notes[3].extras.dynamic = Dynamic::kMF;
    if (c.hairpin) notes[4].extras.hairpin = Hairpin::kCrescendo;
    if (c.lyric) notes[5].extras.lyric = "la";
    const MarkRoom room = RoomForMarks(EventSequence(notes));
    const bool above = c.chord || c.ending;
    const bool below = c.dynamic || c.hairpin || c.lyric;
    EXPECT_EQ(room.above > 0, above);
    EXPECT_EQ(room.below > 0, below);
    EXPECT_EQ(room.BandPitch(), 72 + room.above + room.below);

    // What each band holds, from the top down: the ending brackets, the chord
    // symbols, the notes, the dynamics (hairpins beside the letters, on their
    // rows), the lyrics. Each keeps a row free from the next.
    std::vector<Rows> taken;
    if (c.ending) taken.push_back({room.endingLine, room.endingLine + kEndingHook});
    // Without chord symbols the bracket stands where EndingLineRow puts it.
    if (c.ending && !c.chord) {
      EXPECT_EQ(room.endingLine, EndingLineRow(MarkStaff{0}));
    }
    if (c.chord) taken.push_back({room.chordTop, room.chordTop + kMarkTextRows - 1});
    taken.push_back({-MarkRoom::kNotesAbove, MarkRoom::kNotesBelow});
    if (c.dynamic || c.hairpin) {
      const Rows letters{room.dynamicTop, room.dynamicTop + MarkFont::kDynamicHeight - 1};
      EXPECT_EQ(room.hairpinMiddle, DynamicMiddleRow(room.dynamicTop));
      EXPECT_GE(room.hairpinMiddle - kHairpinOpening / 2, letters.first);
      EXPECT_LE(room.hairpinMiddle + kHairpinOpening / 2, letters.last);
      taken.push_back(letters);
    }
    if (c.lyric) taken.push_back({room.lyricTop, room.lyricTop + kMarkTextRows - 1});
    for (size_t i = 1; i < taken.size(); ++i) EXPECT_GE(taken[i].first - taken[i - 1].last, 2) << i;
    const int highest = taken.front().first;
    const int lowest = taken.back().last;
    // Two such bands in a row keep at least 4 free rows between what they hold.
    EXPECT_GE(room.BandPitch() + highest - lowest - 1, 4);
  }
}

TEST(MarkRoom, ArticulationsPastTheNotesPushTheOtherMarksOut) {
  std::vector<ScoreFields> notes = {ScoreFields(13, 2, 0, 0, 0, 2), ScoreFields(15, 2, 0, 0, 0, 2),
                                    ScoreFields(1, 2, 0, 0, 0, 2), ScoreFields(24, 2, 0, 0, 0, 2)};
  notes[0].extras.lyric = "la";
  notes[1].extras.chord = "G7";
  const MarkRoom plain = RoomForMarks(EventSequence(notes));
  // An accent under F3 (key 1, stem up) and a fermata over E5's stem (key 24).
  notes[2].extras.articulations = kStaccato | kAccent;
  notes[3].extras.articulations = kFermata;
  const MarkRoom pushed = RoomForMarks(EventSequence(notes));
  EXPECT_GT(pushed.lyricTop, plain.lyricTop);
  EXPECT_LE(pushed.chordTop, plain.chordTop);
  // Alone, a staccato over a middle note asks for nothing.
  std::vector<ScoreFields> dots = Notes(3);
  dots[1].extras.articulations = kStaccato;
  EXPECT_FALSE(RoomForMarks(EventSequence(dots)).Any());
}

TEST(MarkRoom, SlursKeepRowsBeyondTheNotesTheySpan) {
  struct Case {
    const char* name;
    std::vector<int> keys;  // the slurred notes, first to last
    bool above;             // most stems down: the slur goes above
    bool texts;             // a chord symbol and a lyric besides
    bool roomAdded;         // the slur asks for rows beyond the notes' reach
  };
  const std::vector<Case> cases = {
      {"middle notes", {13, 15, 17}, false, true, false}, {"over E6", {24, 36, 27}, true, true, true},
      {"over E6 alone", {24, 36, 27}, true, false, true}, {"under F3", {8, 1, 5}, false, true, true},
      {"under F3 alone", {8, 1, 5}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ScoreFields> notes;
    for (const int key : c.keys) notes.push_back(ScoreFields(key, 2, 0, 0, 0, 2));
    notes.push_back(ScoreFields(15, 2, 0, 0, 0, 2));
    const size_t last = notes.size() - 1;
    if (c.texts) {
      notes[last].extras.chord = "G7";
      notes[last].extras.lyric = "la";
    }
    const MarkRoom without = RoomForMarks(EventSequence(notes));
    notes.front().extras.slurStart = true;
    notes[c.keys.size() - 1].extras.slurEnd = true;
    const MarkRoom room = RoomForMarks(EventSequence(notes));
    EXPECT_EQ(room.BandPitch() > without.BandPitch(), c.roomAdded);
    // The slur's rows lie beyond every glyph it spans (24 rows from KeyOffset)...
    for (const int key : c.keys) {
      const int glyphTop = KeyOffset[static_cast<size_t>(key)];
      if (c.above) {
        EXPECT_LE(room.slurTop, glyphTop - 3) << key;
      } else {
        EXPECT_GE(room.slurBottom, glyphTop + 23 + 3) << key;
      }
    }
    // ...short of the rows of the text, and inside the band's own reach.
    if (c.texts) {
      EXPECT_GE(room.slurTop, room.chordTop + kMarkTextRows + 1);
      EXPECT_LE(room.slurBottom, room.lyricTop - 2);
    }
    EXPECT_GE(room.slurTop, -(MarkRoom::kNotesAbove + room.above + 1));
    EXPECT_LE(room.slurBottom, MarkRoom::kNotesBelow + room.below + 1);
  }
}

TEST(MarkRoom, TextPicturesFitTheirRows) {
  const Result<PageTextFont> font = PageTextFont::Load();
  ASSERT_TRUE(font.ok());
  for (const char* text : {"Ég", "F#m7/C#", "Bbø", "già", "ÀÉ"})
    EXPECT_LE(font.value().Picture(ChordDisplayText(text), kMarkTextPixelSize).height(), kMarkTextRows) << text;
}

}  // namespace
}  // namespace pentara
