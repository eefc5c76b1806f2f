// SPDX-License-Identifier: GPL-3.0-or-later
// The marks around the notes as the layout places them on an opened score:
// articulations on the side away from the stem, a slur across a staff wrap, the
// wider staff spacing of a score with lyrics, and a dense page where no mark
// touches a glyph or another mark.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "RenderTestRig.h"
#include "render/MarkInk.h"
#include "render/MarkRoom.h"
#include "render/NoteMarks.h"
#include "render/ScoreDrawing.h"

namespace pentara::testing {
namespace {

constexpr int kBand = 35;  // band top of the first staff without marks

GlyphCache DataGlyphs() { return GlyphCache(&testing::LoadDataPicture); }

ScoreFields Note(int key, int duration, EventExtras extras = {}) {
  ScoreFields f = NoteFields(key, duration);
  f.extras = std::move(extras);
  return f;
}

void Open(PageRig& rig, const std::vector<ScoreFields>& events) {
  GlyphCache cache = DataGlyphs();
  ASSERT_EQ(DrawScoreEvents(rig.page, rig.store, rig.entry, rig.glyphs, events, cache),
            static_cast<int>(events.size()));
}

EventExtras Articulated(uint8_t flags) {
  EventExtras e;
  e.articulations = flags;
  return e;
}

using Pixels = std::set<std::pair<int, int>>;

Pixels BlackOf(const QImage& picture, QPoint at) {
  Pixels black;
  for (int x = 0; x < picture.width(); ++x)
    for (int y = 0; y < picture.height(); ++y)
      if ((picture.pixel(x, y) & 0xFFFFFFu) == 0) black.insert({at.x() + x, at.y() + y});
  return black;
}

bool Disjoint(const Pixels& a, const Pixels& b) {
  for (const auto& p : a)
    if (b.count(p)) return false;
  return true;
}

TEST(ScoreMarks, ArticulationsStandAwayFromTheStemAndAddOnlyTheirInk) {
  struct Case {
    int key;
    uint8_t flags;
  };
  // G4 stem up, C5 stem down; each mark, and staccato with accent stacked.
  for (const Case c : {Case{15, kStaccato}, Case{20, kStaccato}, Case{15, kAccent}, Case{20, kTenuto},
                       Case{15, kStaccato | kAccent}, Case{20, kFermata}}) {
    SCOPED_TRACE("key " + std::to_string(c.key) + " flags " + std::to_string(c.flags));
    PageRig marked;
    Open(marked, {Note(c.key, 2, Articulated(c.flags))});
    PageRig plain;
    Open(plain, {Note(c.key, 2)});
    const EventStamp& s = marked.page.Stamp(1);
    const NoteHeadPlace head = HeadOfNoteGlyph(s.noteX, s.noteTop, s.stemDown);
    QImage expected = plain.L(3);
    MarkInk ink(expected);
    const QRect box = StampArticulations(ink, head, MarkStaff{kBand}, c.flags);
    EXPECT_EQ(marked.L(3), expected);
    EXPECT_EQ(marked.L(1), expected);
    const bool above = s.stemDown || (c.flags & kFermata) != 0;
    if (above) {
      EXPECT_LT(box.bottom(), head.Top());
    } else {
      EXPECT_GT(box.top(), head.Bottom());
    }
  }
}

TEST(ScoreMarks, ASlurAcrossAWrapIsDrawnOnBothStaves) {
  // Quarter notes on G4 until the staff wraps; the slur runs from the fourth
  // note before the wrap to the second note after it.
  PageRig probe;
  std::vector<ScoreFields> notes(60, Note(15, 2));
  Open(probe, notes);
  int firstOnNext = 0;
  for (int n = 2; n <= 60 && firstOnNext == 0; ++n)
    if (probe.page.Stamp(n).lineTop != probe.page.Stamp(1).lineTop) firstOnNext = n;
  ASSERT_GT(firstOnNext, 5);
  notes[static_cast<size_t>(firstOnNext - 5)].extras.slurStart = true;
  notes[static_cast<size_t>(firstOnNext)].extras.slurEnd = true;
  PageRig slurred;
  Open(slurred, notes);
  const QImage& page = slurred.L(3);
  const QImage& plain = probe.L(3);
  const int firstTop = slurred.page.Stamp(1).lineTop;
  const int nextTop = slurred.page.Stamp(firstOnNext).lineTop;
  ASSERT_EQ(firstTop, kBand);  // no room is added for slurs
  int added1 = 0, added2 = 0, removed = 0;
  for (int x = 0; x < page.width(); ++x)
    for (int y = 0; y < page.height(); ++y) {
      const bool now = Px(page, x, y) == kBlack, before = Px(plain, x, y) == kBlack;
      if (before && !now) ++removed;
      if (now && !before) (y < nextTop ? added1 : added2) += 1;
    }
  EXPECT_EQ(removed, 0);
  EXPECT_GT(added1, 20);  // most stems point up: below the heads, to the staff's end
  EXPECT_GT(added2, 5);
  // Below the heads (G4's head: rows 32..37 past its top) on both staves.
  bool nearEnd = false;
  for (int y = firstTop + 25; y < firstTop + 50; ++y)
    nearEnd |= Px(page, 715, y) == kBlack && Px(plain, 715, y) != kBlack;
  EXPECT_TRUE(nearEnd);
}

TEST(ScoreMarks, LyricsSpaceTheStavesAndDrawTheirLinesThere) {
  std::vector<ScoreFields> notes(60, Note(15, 2));
  notes[0].extras.lyric = "la";
  notes[1].extras.lyric = "Can";
  notes[1].extras.syllabic = Syllabic::kBegin;
  notes[2].extras.lyric = "to";
  notes[2].extras.syllabic = Syllabic::kEnd;
  notes[2].extras.lyricExtend = true;
  PageRig rig;
  Open(rig, notes);
  const MarkRoom room = RoomForMarks(EventSequence(notes));
  ASSERT_GT(room.below, 0);
  ASSERT_EQ(rig.page.Header().bandPitch, room.BandPitch());
  int second = 0;
  for (int n = 2; n <= 60 && second == 0; ++n)
    if (rig.page.Stamp(n).lineTop != rig.page.Stamp(1).lineTop) second = n;
  ASSERT_GT(second, 0);
  EXPECT_EQ(rig.page.Stamp(second).lineTop, rig.page.Stamp(1).lineTop + room.BandPitch());
  // The staff lines of the clean page run at the new bands, and no longer at the old ones.
  const QImage clean = rig.CleanPage();
  const int top2 = kBand + room.above + room.BandPitch();
  for (int line = 0; line < 5; ++line) EXPECT_EQ(Px(clean, 400, top2 + 3 + 6 * line), kBlack) << line;
  EXPECT_NE(Px(clean, 400, kBand + 72 + 3), kBlack);
  // The syllables' ink lies in the lyric rows of the first staff.
  bool inked = false;
  const int lyricTop = rig.page.Stamp(1).lineTop + room.lyricTop;
  for (int x = 30; x < 120; ++x)
    for (int y = lyricTop; y < lyricTop + 15; ++y) inked |= Px(rig.L(3), x, y) == kBlack;
  EXPECT_TRUE(inked);
}

// Opens the notes and expects no mark's ink on a glyph's own ink (the glyph,
// its ledger lines and dot) or on another mark's; gives the page for more checks.
void ExpectNothingOverlaps(PageRig& rig, const std::vector<ScoreFields>& notes, size_t leastMarks) {
  Open(rig, notes);
  Pixels glyphs;
  std::vector<Pixels> marks;
  for (int n = 1; n <= static_cast<int>(notes.size()); ++n) {
    const EventStamp& s = rig.page.Stamp(n);
    ASSERT_TRUE(s.drawn);
    // The glyph's own black pixels (from its picture: a mark may pass through
    // the paper of its box), its ledger lines and dot.
    const QImage glyph = Rgb32(PageRig::NoteGlyph(notes[static_cast<size_t>(n - 1)][5]));
    ASSERT_EQ(glyph.size(), s.glyph.size());
    for (const auto& [x, y] : BlackOf(glyph, s.glyph.topLeft()))
      if (Px(rig.CleanPage(), x, y) != kBlack) glyphs.insert({x, y});
    for (const QRect& r : s.own)
      for (int x = r.left(); x <= r.right(); ++x) glyphs.insert({x, r.top()});
    for (const InkMark& ink : s.inks) marks.push_back(BlackOf(ink.picture, ink.at));
  }
  ASSERT_GE(marks.size(), leastMarks);
  // A mark's ink may not fall on a glyph's own ink, nor on another mark's.
  Pixels seen;
  for (size_t i = 0; i < marks.size(); ++i) {
    EXPECT_TRUE(Disjoint(marks[i], glyphs)) << "mark " << i;
    EXPECT_TRUE(Disjoint(marks[i], seen)) << "mark " << i;
    seen.insert(marks[i].begin(), marks[i].end());
  }
}

TEST(ScoreMarks, ADensePageHasNoMarkOverAGlyphOrAnotherMark) {
  // Every note of a tune with a chord, a syllable, a dynamic and an
  // articulation; the tune goes from low to the highest key in steps and leaps
  // of a song, and slurs (above and below, over leaps, one across the staff
  // wrap) join most of them.
  const std::vector<std::string> chords = {"C", "F#m7", "Bbmaj7/D", "G7", "Esus4"};
  const std::vector<std::string> syllables = {"Gio", "ia", "del", "cuo", "re", "mi", "o"};
  std::vector<ScoreFields> notes;
  const std::vector<int> tune = {8,  10, 12, 10, 13, 12, 15, 17, 20, 24, 22, 20, 27, 29,
                                 32, 36, 34, 32, 29, 27, 24, 20, 17, 15, 12, 10, 8,  10};
  for (int i = 0; i < 48; ++i) {
    const int key = tune[static_cast<size_t>(i) % tune.size()];
    EventExtras e;
    e.chord = chords[static_cast<size_t>(i) % chords.size()];
    e.lyric = syllables[static_cast<size_t>(i) % syllables.size()];
    e.syllabic = i % 2 == 0 ? Syllabic::kBegin : Syllabic::kEnd;
    e.dynamic = static_cast<Dynamic>(1 + i % 6);
    e.articulations = static_cast<uint8_t>(1 << (i % 4));
    notes.push_back(Note(key, i % 2 == 0 ? 1 : 2, e));
  }
  // Slurs of four notes, five notes apart, one of them from the second last
  // note of the first staff; and a long one over the leaps up to the highest
  // key and down again, where the arc would reach the chord symbols.
  int wrap = 0;
  {
    PageRig probe;
    Open(probe, notes);
    for (int n = 2; n <= static_cast<int>(notes.size()) && wrap == 0; ++n)
      if (probe.page.Stamp(n).lineTop != probe.page.Stamp(1).lineTop) wrap = n - 1;  // index of the first
  }
  ASSERT_GT(wrap, 20);
  const std::pair<int, int> longSlur = {12, 19};
  std::vector<std::pair<int, int>> slurs = {longSlur};
  for (int first = (wrap - 2) % 5; first + 3 < static_cast<int>(notes.size()); first += 5)
    if (first + 3 < longSlur.first || first > longSlur.second) slurs.emplace_back(first, first + 3);
  for (const auto& [first, last] : slurs) {
    notes[static_cast<size_t>(first)].extras.slurStart = true;
    notes[static_cast<size_t>(last)].extras.slurEnd = true;
  }
  PageRig rig;
  ExpectNothingOverlaps(rig, notes, notes.size() * 3);
  const int slurStart = wrap - 2 + 1;  // event numbers of the slur across the wrap
  ASSERT_NE(rig.page.Stamp(slurStart).lineTop, rig.page.Stamp(slurStart + 3).lineTop);
}

TEST(ScoreMarks, LongSlursAtTheExtremesStayOutOfTheTextAndDynamicsRows) {
  // Eight notes between D6 and E6 under a slur (above: the stems point down)
  // with chord symbols over it, and eight between F3 and G3 under a slur below
  // them with dynamics and lyrics: at their natural height both arcs would run
  // into the rows of those marks.
  struct Case {
    const char* name;
    int low, high;
  };
  for (const Case c : {Case{"high", 34, 36}, Case{"low", 1, 3}}) {
    SCOPED_TRACE(c.name);
    std::vector<ScoreFields> notes;
    for (int i = 0; i < 8; ++i) {
      EventExtras e;
      e.chord = "G7";
      e.lyric = "la";
      e.dynamic = Dynamic::kMF;
      notes.push_back(Note(i % 2 == 0 ? c.high : c.low, 2, e));
    }
    notes.front().extras.slurStart = true;
    notes.back().extras.slurEnd = true;
    PageRig rig;
    ExpectNothingOverlaps(rig, notes, notes.size() * 2 + 2);  // chords, dynamics, the lyric line and the slur
  }
}

}  // namespace
}  // namespace pentara::testing
