// SPDX-License-Identifier: GPL-3.0-or-later
// The marks around the notes against pictures and rows worked out from the
// engraving rules and the staff's line positions.
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <utility>

#include "model/EventExtras.h"
#include "model/MusicTables.h"
#include "render/DynamicMarks.h"
#include "render/FormMarks.h"
#include "render/MarkFont.h"
#include "render/MarkInk.h"
#include "render/MarkOnPage.h"
#include "render/MarkSpans.h"
#include "render/NoteMarks.h"
#include "render/RenderTestRig.h"

namespace pentara {
namespace {

using testing::kBlack;
using testing::kWhite;
using testing::Px;

using Points = std::set<std::pair<int, int>>;

// A sink that remembers every pixel it was given.
struct Collect {
  Points points;
  MarkInk ink{[this](int x, int y) { points.insert({x, y}); }};
};

constexpr int kTop = 35;  // the first band of a page
const MarkStaff kStaff{kTop};

// The staff picture's first band has its lines where MarkStaff puts them.
TEST(MarkStaffGeometry, LinesAreThoseOfTheStaffPicture) {
  const QImage staff = testing::BuiltinPicture("Staff.png");
  for (int line = 0; line < 5; ++line) {
    EXPECT_EQ(Px(staff, 100, kStaff.LineRow(line)), kBlack) << line;
    EXPECT_EQ(Px(staff, 100, kStaff.LineRow(line) + 1), kWhite) << line;
  }
  EXPECT_EQ(Px(staff, MarkStaff::kLeft, kStaff.TopLine()), kBlack);
  EXPECT_EQ(Px(staff, MarkStaff::kRight, kStaff.TopLine()), kBlack);
  EXPECT_EQ(Px(staff, MarkStaff::kRight + 1, kStaff.TopLine()), kWhite);
}

// The built-in glyphs' heads: a note on a line has the line through its head's middle row.
TEST(MarkStaffGeometry, HeadOfNoteGlyphFollowsTheKeyTables) {
  for (int key = 1; key <= kKeyCount; ++key) {
    const bool down = key >= kFirstStemDownKey;
    const QImage glyph = testing::DataPicture(NoteGlyphFiles[NoteGlyphIndex(key, 2)]);
    const int top = kTop + KeyOffset[static_cast<size_t>(key)];
    const NoteHeadPlace head = HeadOfNoteGlyph(100, top, down);
    // The head's rows hold ink in the glyph, the rows just outside them at the head's columns do not.
    int inkInHead = 0;
    for (int y = head.Top(); y <= head.Bottom(); ++y)
      for (int x = head.left; x <= head.right; ++x) inkInHead += Px(glyph, x - 100, y - top) == kBlack;
    EXPECT_GE(inkInHead, 30) << key;
    EXPECT_EQ(Px(glyph, head.stemColumn - 100, head.stemEndRow - top), kBlack) << key;
  }
  // G4 (key 15) sits on the second line from the bottom, F5 (key 25) on the top line.
  EXPECT_EQ(HeadOfNoteGlyph(100, kTop + KeyOffset[15], false).middleRow, kStaff.LineRow(3));
  EXPECT_EQ(HeadOfNoteGlyph(100, kTop + KeyOffset[25], true).middleRow, kStaff.LineRow(0));
}

// A repeat sign built from the rule: thick 3, gap 2, thin 1, gap 2, dots of 3 x 3
// on the middle rows of the second and third spaces, lines from the top line to
// the bottom line.
QImage ExpectedRepeat(QImage page, RepeatSign sign, int left) {
  auto column = [&](int x) {
    for (int y = kStaff.TopLine(); y <= kStaff.BottomLine(); ++y) page.setPixel(x, y, 0xFF000000u);
  };
  auto dots = [&](int x) {
    for (const int middle : {kStaff.LineRow(1) + 3, kStaff.LineRow(2) + 3})
      for (int i = 0; i < 3; ++i)
        for (int j = -1; j <= 1; ++j) page.setPixel(x + i, middle + j, 0xFF000000u);
  };
  if (sign == RepeatSign::kStart) {
    for (int i = 0; i < 3; ++i) column(left + i);
    column(left + 5);
    dots(left + 8);
  } else {
    dots(left);
    column(left + 5);
    for (int i = 0; i < 3; ++i) column(left + 8 + i);
  }
  return page;
}

TEST(RepeatSigns, ThickThinDotsAsEngraved) {
  const QImage staff = testing::Rgb32(testing::BuiltinPicture("Staff.png"));
  struct Case {
    RepeatSign sign;
    int inkWidth;
  };
  for (const Case c : {Case{RepeatSign::kStart, 11}, Case{RepeatSign::kEnd, 11}}) {
    QImage page = staff.copy();
    MarkInk ink(page);
    const int width = StampRepeatSign(ink, kStaff, c.sign, 200);
    EXPECT_EQ(page, ExpectedRepeat(staff, c.sign, 200)) << static_cast<int>(c.sign);
    EXPECT_EQ(ink.Inked(), QRect(200, kStaff.TopLine(), c.inkWidth, 25));
    // The next glyph begins clear of the sign.
    EXPECT_EQ(width, c.inkWidth + kRepeatClearance);
    // The parts the page fills are the same pixels.
    QImage filled = staff.copy();
    for (const QRect& r : RepeatSignParts(kStaff, c.sign, 200))
      for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y) filled.setPixel(x, y, 0xFF000000u);
    EXPECT_EQ(filled, page);
  }
}

TEST(RepeatSigns, TheNoteAfterTheSignStandsClearOfIt) {
  const QImage note = testing::DataPicture(NoteGlyphFiles[2]);
  Collect sign;
  const int width = StampRepeatSign(sign.ink, kStaff, RepeatSign::kStart, 40);
  // A note stamped at the next glyph position: its ink leaves columns free.
  int firstNoteInk = 1000;
  for (int x = 0; x < note.width(); ++x)
    for (int y = 0; y < note.height(); ++y)
      if (Px(note, x, y) == kBlack) firstNoteInk = std::min(firstNoteInk, 40 + width + x);
  EXPECT_GE(firstNoteInk - sign.ink.Inked().right(), 3);
}

TEST(EndingBrackets, HooksNumberAndOpenEnd) {
  struct Case {
    EndingPiece piece;
    bool leftHook;
    bool rightHook;
    bool number;
  };
  const int line = EndingLineRow(kStaff);
  const Case cases[] = {
      {{100, 200, 1, true, true, false}, true, true, true},    // a first ending on one staff
      {{100, 200, 2, true, true, true}, true, false, true},    // the last ending: open at its right end
      {{600, 720, 1, true, false, false}, true, false, true},  // across a wrap: the first piece
      {{40, 120, 1, false, true, false}, false, true, false},  // and the second
      {{40, 120, 2, false, true, true}, false, false, false},  // the second piece of an open ending
  };
  for (const Case& c : cases) {
    QImage page(740, 120, QImage::Format_RGB32);
    page.fill(0xFFFFFFFFu);
    MarkInk ink(page);
    const QRect box = StampEndingPiece(ink, c.piece, line);
    const int l = c.piece.left;
    const int r = c.piece.right;
    for (int x = l; x <= r; ++x) EXPECT_EQ(Px(page, x, line), kBlack) << x;
    for (int y = line + 1; y <= line + kEndingHook; ++y) {
      EXPECT_EQ(Px(page, l, y), c.leftHook ? kBlack : kWhite) << l << "," << y;
      EXPECT_EQ(Px(page, r, y), c.rightHook ? kBlack : kWhite) << r << "," << y;
    }
    EXPECT_EQ(Px(page, l, line + kEndingHook + 1), kWhite);
    // The number "1." or "2." in the page-number digits, 2 rows under the line, 3 columns in.
    QImage digits(40, 20, QImage::Format_RGB32);
    digits.fill(0xFFFFFFFFu);
    MarkInk digitInk(digits);
    MarkFont::StampNumber(digitInk, c.piece.number == 1 ? "1." : "2.", 0, 0);
    bool same = true;
    for (int x = 0; x < MarkFont::NumberWidth("1."); ++x)
      for (int y = 0; y < MarkFont::kDigitHeight; ++y) same &= Px(digits, x, y) == Px(page, l + 3 + x, line + 2 + y);
    EXPECT_EQ(same, c.number);
    EXPECT_EQ(box.top(), line);
    EXPECT_EQ(box.bottom(), c.leftHook || c.rightHook ? line + kEndingHook : line);
  }
}

TEST(EndingBrackets, ClearOfTheHighestNote) {
  // Stems turn down from B4, so the highest ink of a note is E6's head (key 36),
  // its top 18 rows above the band top.
  const NoteHeadPlace e6 = HeadOfNoteGlyph(104, kTop + KeyOffset[36], true);
  Collect bracket;
  const QRect box = StampEndingPiece(bracket.ink, {100, 200, 1, true, true, false}, EndingLineRow(kStaff));
  EXPECT_EQ(e6.Top(), kTop - 18);
  EXPECT_LE(box.bottom(), e6.Top() - 2);
}

// Ink of the articulation marks against the note glyph they belong to.
struct NoteCase {
  int key;
  bool stemDown;
};

NoteHeadPlace HeadOf(const NoteCase& n, int x) {
  return HeadOfNoteGlyph(x, kTop + KeyOffset[static_cast<size_t>(n.key)], n.stemDown);
}

// Every note of the keyboard, with the stem it is drawn with and with the other
// one (the layout may choose either by the middle line), and every combination of
// marks.
TEST(Articulations, AwayFromTheStemClearOfLinesAndCentred) {
  for (int key = 1; key <= kKeyCount; ++key) {
    for (const bool down : {false, true}) {
      const NoteHeadPlace head = HeadOf({key, down}, 100);
      for (int marks = 1; marks < 16; ++marks) {
        Collect c;
        StampArticulations(c.ink, head, kStaff, static_cast<uint8_t>(marks));
        Collect fermata;
        if (marks & kFermata) StampArticulations(fermata.ink, head, kStaff, kFermata);
        const int highest = std::min({kStaff.TopLine(), head.Top(), head.stemUp ? head.stemEndRow : head.Top()});
        for (const auto& [x, y] : c.points) {
          const bool isFermata = fermata.points.count({x, y}) > 0 && y < highest;
          if (isFermata) {
            EXPECT_LE(y, highest - 3) << key << " " << marks;
            continue;
          }
          // Stem up: below the head; stem down: above it, 2 rows free between.
          if (head.stemUp) {
            EXPECT_GE(y, head.Bottom() + 3) << key << " " << marks;
          } else {
            EXPECT_LE(y, head.Top() - 3) << key << " " << marks;
          }
          // Inside the staff (and over ledger lines) a row free from every line.
          const int linedTop = std::min(kStaff.TopLine(), head.middleRow);
          const int linedBottom = std::max(kStaff.BottomLine(), head.middleRow);
          for (int row = y - 1; row <= y + 1; ++row)
            if (row >= linedTop && row <= linedBottom) {
              EXPECT_FALSE(kStaff.OnLineLattice(row)) << key << " " << marks;
            }
        }
        // Centred on the head: as many columns left and right of its middle (within one).
        const QRect box = c.ink.Inked();
        EXPECT_LE(std::abs((box.left() + box.right()) - (head.left + head.right)), 1) << key << " " << marks;
      }
    }
  }
}

TEST(Articulations, StackInOrderWithoutTouching) {
  for (const bool down : {false, true}) {
    const NoteHeadPlace head = HeadOf({down ? 30 : 8, down}, 100);  // A5 stem down, C4 stem up
    // Staccato nearest the head, then tenuto, then accent.
    Collect all;
    StampArticulations(all.ink, head, kStaff, kStaccato | kTenuto | kAccent);
    const int side = down ? -1 : 1;
    auto rowsOf = [&](const Points& p) {
      std::set<int> rows;
      for (const auto& pt : p) rows.insert(pt.second);
      return rows;
    };
    const std::set<int> rows = rowsOf(all.points);
    // Three separate groups of rows with at least 2 free rows between them.
    std::vector<std::vector<int>> groups;
    for (const int r : rows) {
      if (groups.empty() || r - groups.back().back() > 1) groups.push_back({});
      groups.back().push_back(r);
    }
    ASSERT_EQ(groups.size(), 3u) << down;
    for (size_t i = 1; i < groups.size(); ++i) EXPECT_GE(groups[i].front() - groups[i - 1].back(), 3);
    // Heights 2, 1 and 5 from the head outwards.
    std::vector<size_t> heights;
    for (const auto& g : groups) heights.push_back(g.size());
    if (side < 0) std::reverse(heights.begin(), heights.end());
    EXPECT_EQ(heights, (std::vector<size_t>{2, 1, 5})) << down;
  }
}

TEST(Articulations, ExactPlacesOnAStemUpAndAStemDownNote) {
  // G4 stem up, on the second line from the bottom: the dot goes under the staff,
  // a row free below the bottom line.
  const NoteHeadPlace g4 = HeadOf({15, false}, 100);
  Collect dot;
  StampArticulations(dot.ink, g4, kStaff, kStaccato);
  EXPECT_EQ(dot.points, (Points{{104, kStaff.BottomLine() + 2},
                                {105, kStaff.BottomLine() + 2},
                                {104, kStaff.BottomLine() + 3},
                                {105, kStaff.BottomLine() + 3}}));
  // A5 stem down (key 30, a space above the top line... its head at the first
  // ledger line above): the tenuto a row above it and 2 rows free.
  const NoteHeadPlace a5 = HeadOf({30, true}, 100);
  Collect tenuto;
  StampArticulations(tenuto.ink, a5, kStaff, kTenuto);
  ASSERT_FALSE(tenuto.points.empty());
  EXPECT_EQ(tenuto.ink.Inked(), QRect(a5.left, a5.Top() - 3, a5.right - a5.left + 1, 1));
  // The fermata of a stem-up note stands above its stem.
  const NoteHeadPlace e5 = HeadOf({24, false}, 100);
  Collect fermata;
  StampArticulations(fermata.ink, e5, kStaff, kFermata);
  EXPECT_EQ(fermata.ink.Inked().bottom(), e5.stemEndRow - 3);
  EXPECT_EQ(fermata.ink.Inked().width(), 11);
}

TEST(Articulations, NeverOnTheNoteGlyph) {
  for (int key = 1; key <= kKeyCount; ++key) {
    const bool down = key >= kFirstStemDownKey;
    const QImage glyph = testing::DataPicture(NoteGlyphFiles[NoteGlyphIndex(key, 1)]);
    const int top = kTop + KeyOffset[static_cast<size_t>(key)];
    Collect c;
    StampArticulations(c.ink, HeadOfNoteGlyph(100, top, down), kStaff, kStaccato | kTenuto | kAccent | kFermata);
    for (const auto& [x, y] : c.points) {
      const int gx = x - 100;
      const int gy = y - top;
      if (gx >= 0 && gy >= 0 && gx < glyph.width() && gy < glyph.height()) {
        EXPECT_NE(Px(glyph, gx, gy), kBlack) << key << " at " << x << "," << y;
      }
    }
  }
}

TEST(Dynamics, EachMarkInTheBuiltInLettersUnderItsNote) {
  const Dynamic all[] = {Dynamic::kPP, Dynamic::kP, Dynamic::kMP, Dynamic::kMF, Dynamic::kF, Dynamic::kFF};
  std::vector<Points> pictures;
  for (const Dynamic d : all) {
    Collect c;
    const QRect box = StampDynamic(c.ink, d, 300, 100);
    // Centred on the column, inside the letters' rows, on the baseline.
    EXPECT_LE(std::abs(box.left() + box.right() - 600), 2) << DynamicLetters(d);
    EXPECT_GE(box.top(), 100);
    EXPECT_LE(box.bottom(), 100 + MarkFont::kDynamicHeight - 1);
    EXPECT_LE(box.width(), DynamicWidth(d));
    EXPECT_GE(box.width(), DynamicWidth(d) - 1);
    bool onBaseline = false;
    for (const auto& pt : c.points) onBaseline |= pt.second == 100 + MarkFont::kDynamicAscent - 1;
    EXPECT_TRUE(onBaseline) << DynamicLetters(d);
    // An f rises to the top row; p and f go below the baseline, m does not.
    const std::string_view letters = DynamicLetters(d);
    EXPECT_EQ(box.top() == 100, letters.find('f') != std::string_view::npos) << letters;
    EXPECT_TRUE(box.bottom() >= 100 + MarkFont::kDynamicAscent) << letters;
    pictures.push_back(c.points);
  }
  // Six different pictures, and the wider the more letters.
  for (size_t i = 0; i < pictures.size(); ++i)
    for (size_t j = i + 1; j < pictures.size(); ++j) EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;
  EXPECT_GT(DynamicWidth(Dynamic::kPP), DynamicWidth(Dynamic::kP));
  EXPECT_GT(DynamicWidth(Dynamic::kFF), DynamicWidth(Dynamic::kF));
  EXPECT_EQ(DynamicWidth(Dynamic::kNone), 0);
  // Two letters side by side never touch, not even at a corner.
  for (const std::string_view pair : {"mf", "mp", "ff", "pp"}) {
    Collect first;
    Collect second;
    MarkFont::StampDynamicLetters(first.ink, pair.substr(0, 1), 0, 0);
    MarkFont::StampDynamicLetters(second.ink, pair.substr(1, 1), MarkFont::DynamicLettersWidth(pair.substr(0, 1)), 0);
    for (const auto& [x, y] : first.points)
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) EXPECT_FALSE(second.points.count({x + dx, y + dy})) << pair;
  }
}

TEST(Dynamics, MarksOnCloseNotesArePushedApart) {
  const std::vector<Dynamic> marks = {Dynamic::kMF, Dynamic::kFF, Dynamic::kP, Dynamic::kMP};
  const std::vector<int> centres = {104, 122, 140, 200};
  const std::vector<int> lefts = PlaceDynamics(marks, centres);
  ASSERT_EQ(lefts.size(), 4u);
  EXPECT_EQ(lefts[0], 104 - DynamicWidth(Dynamic::kMF) / 2);  // where StampDynamic puts it
  EXPECT_EQ(lefts[3], 200 - DynamicWidth(Dynamic::kMP) / 2);  // room enough: stays
  std::vector<Points> inks;
  for (size_t i = 0; i < marks.size(); ++i) {
    Collect c;
    StampDynamicFrom(c.ink, marks[i], lefts[i], 100);
    EXPECT_GE(lefts[i], centres[i] - DynamicWidth(marks[i]) / 2);
    inks.push_back(c.points);
  }
  Collect centred;
  StampDynamic(centred.ink, Dynamic::kMF, 104, 100);
  EXPECT_EQ(centred.points, inks[0]);
  for (size_t i = 1; i < inks.size(); ++i)
    for (const auto& [x, y] : inks[i])
      for (const auto& [px, py] : inks[i - 1]) EXPECT_GT(x - px, kDynamicGap - 1) << i;
}

// The opening (rows from the middle) of a hairpin's lines at a column.
int OpeningAt(const Points& points, int x, int middle) {
  int opening = -1;
  for (const auto& [px, py] : points)
    if (px == x && py <= middle) opening = std::max(opening, middle - py);
  return opening;
}

TEST(Hairpins, WedgesAndTheirPiecesAcrossAWrap) {
  struct Case {
    Hairpin kind;
    HairpinPiece piece;
    int atLeft;
    int atRight;
  };
  const int full = kHairpinOpening / 2;
  const Case cases[] = {
      {Hairpin::kCrescendo, HairpinPiece::kWhole, 0, full},
      {Hairpin::kCrescendo, HairpinPiece::kFromStart, 0, full / 2},
      {Hairpin::kCrescendo, HairpinPiece::kToEnd, full / 2, full},
      {Hairpin::kDiminuendo, HairpinPiece::kWhole, full, 0},
      {Hairpin::kDiminuendo, HairpinPiece::kFromStart, full, full / 2},
      {Hairpin::kDiminuendo, HairpinPiece::kToEnd, full / 2, 0},
  };
  for (const Case& c : cases) {
    Collect h;
    StampHairpin(h.ink, c.kind, 100, 160, 80, c.piece);
    EXPECT_EQ(OpeningAt(h.points, 100, 80), c.atLeft);
    EXPECT_EQ(OpeningAt(h.points, 160, 80), c.atRight);
    // Symmetric about the middle row, one pixel per line in each column, opening steadily.
    int last = OpeningAt(h.points, 100, 80);
    for (int x = 100; x <= 160; ++x) {
      const int o = OpeningAt(h.points, x, 80);
      EXPECT_TRUE(h.points.count({x, 80 + o})) << x;
      EXPECT_LE(std::abs(o - last), 1);
      EXPECT_EQ((o - last) * (c.atRight - c.atLeft) >= 0, true);
      last = o;
    }
  }
  Collect none;
  EXPECT_TRUE(StampHairpin(none.ink, Hairpin::kEnd, 100, 160, 80).isEmpty());
}

TEST(Hairpins, RunBetweenTheMarksAtTheirEnds) {
  const NoteHeadPlace first = HeadOfNoteGlyph(100, kTop, false);
  const NoteHeadPlace last = HeadOfNoteGlyph(190, kTop, false);
  const HairpinColumns bare = HairpinBetween(first, Dynamic::kNone, last, Dynamic::kNone);
  EXPECT_EQ(bare.left, first.left);
  EXPECT_EQ(bare.right, last.right);
  const HairpinColumns between = HairpinBetween(first, Dynamic::kP, last, Dynamic::kFF);
  Collect p;
  Collect ff;
  const QRect pBox = StampDynamic(p.ink, Dynamic::kP, first.Middle(), 100);
  const QRect ffBox = StampDynamic(ff.ink, Dynamic::kFF, last.Middle(), 100);
  EXPECT_EQ(between.left - pBox.right() - 1, kHairpinMargin);
  EXPECT_EQ(ffBox.left() - between.right - 1, kHairpinMargin);
}

TEST(MarkOnPage, AMarkAsAPictureOfItsOwn) {
  const auto draw = [](MarkInk& ink) { StampArticulations(ink, HeadOfNoteGlyph(100, kTop, true), kStaff, kAccent); };
  Collect direct;
  draw(direct.ink);
  const MarkPicture mark = DrawMarkPicture(draw);
  ASSERT_FALSE(mark.picture.isNull());
  EXPECT_EQ(QRect(mark.at, mark.picture.size()), direct.ink.Inked());
  Points fromPicture;
  for (int y = 0; y < mark.picture.height(); ++y)
    for (int x = 0; x < mark.picture.width(); ++x)
      if (Px(mark.picture, x, y) == kBlack) fromPicture.insert({mark.at.x() + x, mark.at.y() + y});
  EXPECT_EQ(fromPicture, direct.points);
  EXPECT_TRUE(DrawMarkPicture([](MarkInk&) {}).picture.isNull());
}

TEST(MarkOnPage, BothDrawingLayersOnAnyPage) {
  testing::PageRig rig;
  rig.page.MakeAllPages();
  // A repeat sign on the first band of the second page, in page coordinates.
  const MarkStaff second{StaffPage::kPageRows + kTop};
  while (rig.page.PageCount() < 2) rig.EnterNote(13);
  MarkInk ink = InkOnLayers(rig.page.Layer(1), rig.page.Layer(3));
  StampRepeatSign(ink, second, RepeatSign::kEnd, 300);
  for (const int layer : {1, 3}) {
    EXPECT_EQ(Px(rig.L(layer, 2), 300, second.SpaceMiddle(2) - StaffPage::kPageRows), kBlack);
    EXPECT_EQ(Px(rig.L(layer, 2), 310, second.TopLine() - StaffPage::kPageRows), kBlack);
    EXPECT_EQ(Px(rig.L(layer, 2), 311, second.TopLine() - StaffPage::kPageRows - 1), kWhite);
  }
}

TEST(GraceNotes, ASmallSlashedEighthWithLedgerLinesOutsideTheStaff) {
  Collect g;
  const int middle = kStaff.SpaceMiddle(3);  // C5
  const QRect box = StampGraceNote(g.ink, kStaff, 200, middle);
  EXPECT_EQ(box.left(), 200);
  EXPECT_EQ(box.width(), kGraceNoteWidth);
  // Smaller than a note: a head of 4 rows, a stem a dozen rows up, and no ledger line inside the staff.
  EXPECT_EQ(box.bottom(), middle + 1);
  EXPECT_EQ(box.top(), middle - 2 - 12);
  EXPECT_LT(box.height(), 24);
  // The slash crosses the stem below the flag.
  EXPECT_TRUE(g.points.count({202, middle - 5}));
  EXPECT_TRUE(g.points.count({206, middle - 9}));
  // C4, a ledger line below the staff, and A5 a ledger line above it.
  for (const int ledger : {kStaff.BottomLine() + 6, kStaff.TopLine() - 6}) {
    Collect low;
    StampGraceNote(low.ink, kStaff, 200, ledger);
    EXPECT_TRUE(low.points.count({199, ledger}));
    EXPECT_TRUE(low.points.count({205, ledger}));
  }
}

// Rows of a slur's ink at one column.
std::set<int> RowsAt(const Points& points, int x) {
  std::set<int> rows;
  for (const auto& [px, py] : points)
    if (px == x) rows.insert(py);
  return rows;
}

TEST(Slurs, AnArcThinAtItsEndsAndAcrossAWrapInTwoHalves) {
  for (const bool above : {true, false}) {
    Collect s;
    const QPoint from(100, 60);
    const QPoint to(180, 60);
    const QRect box = StampSlur(s.ink, from, to, above);
    EXPECT_EQ(box.left(), 100);
    EXPECT_EQ(box.right(), 180);
    EXPECT_EQ(RowsAt(s.points, 100), std::set<int>{60});
    EXPECT_EQ(RowsAt(s.points, 180), std::set<int>{60});
    // Its middle bulges away from the notes, 2 rows thick.
    const std::set<int> middle = RowsAt(s.points, 140);
    EXPECT_EQ(middle.size(), 2u);
    if (above) {
      EXPECT_LE(*middle.begin(), 60 - 5);
      EXPECT_EQ(box.bottom(), 60);
    } else {
      EXPECT_GE(*middle.rbegin(), 60 + 5);
      EXPECT_EQ(box.top(), 60);
    }
    // No gaps: each column's ink touches the next column's.
    for (int x = 100; x < 180; ++x) {
      const std::set<int> a = RowsAt(s.points, x);
      const std::set<int> b = RowsAt(s.points, x + 1);
      EXPECT_LE(std::max(*a.begin(), *b.begin()) - std::min(*a.rbegin(), *b.rbegin()), 1) << x;
    }
  }
  // Across a wrap: the first half leaves its note and is still raised at the staff's
  // end; the second half comes in raised and ends at its note.
  Collect first;
  StampSlur(first.ink, {600, 60}, {MarkStaff::kRight, 60}, true, SlurPiece::kFromStart);
  EXPECT_EQ(RowsAt(first.points, 600), std::set<int>{60});
  EXPECT_LE(*RowsAt(first.points, MarkStaff::kRight).begin(), 60 - 5);
  Collect second;
  StampSlur(second.ink, {MarkStaff::kLeft + 36, 132}, {100, 132}, true, SlurPiece::kToEnd);
  EXPECT_LE(*RowsAt(second.points, MarkStaff::kLeft + 36).begin(), 132 - 5);
  EXPECT_EQ(RowsAt(second.points, 100), std::set<int>{132});
}

TEST(Slurs, RiseOverTheHeadsInBetween) {
  // From C4 to C4 over a high note: a slur above clears its head by 2 rows.
  const NoteHeadPlace low1 = HeadOf({8, false}, 100);
  const NoteHeadPlace high = HeadOf({24, false}, 118);
  const NoteHeadPlace low2 = HeadOf({8, false}, 136);
  Collect s;
  StampSlur(s.ink, SlurEndPoint(low1, true), SlurEndPoint(low2, true), true, SlurPiece::kWhole, {HeadBox(high)});
  for (int x = high.left; x <= high.right; ++x) EXPECT_LE(*RowsAt(s.points, x).rbegin(), high.Top() - 2) << x;
  // Over a stem-up note's stem too.
  Collect overStem;
  StampSlur(overStem.ink, SlurEndPoint(low1, true), SlurEndPoint(low2, true), true, SlurPiece::kWhole, {NoteBox(high)});
  EXPECT_EQ(NoteBox(high).top(), high.stemEndRow);
  for (int x = high.left; x <= high.right; ++x)
    EXPECT_LE(*RowsAt(overStem.points, x).rbegin(), high.stemEndRow - 2) << x;
  EXPECT_TRUE(SlurAbove(3, 1));
  EXPECT_FALSE(SlurAbove(1, 1));
}

}  // namespace
}  // namespace pentara

namespace pentara {
namespace {

TEST(MarkSpans, OnePiecePerStaffAcrossWraps) {
  struct Case {
    std::vector<int> bands;
    std::vector<SpanPiece> pieces;
  };
  const Case cases[] = {
      {{35}, {{35, 100, 200, true, true}}},
      {{35, 107}, {{35, 600, 720, true, false}, {107, 38, 90, false, true}}},
      {{827, 985, 1057},
       {{827, 600, 720, true, false}, {985, 38, 720, false, false}, {1057, 38, 90, false, true}}},  // a page turn
  };
  for (const Case& c : cases) {
    const std::vector<SpanPiece> pieces =
        SplitSpan(c.bands, c.bands.size() == 1 ? 100 : 600, c.bands.size() == 1 ? 200 : 90, 38, MarkStaff::kRight);
    ASSERT_EQ(pieces.size(), c.pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].bandTop, c.pieces[i].bandTop);
      EXPECT_EQ(pieces[i].left, c.pieces[i].left);
      EXPECT_EQ(pieces[i].right, c.pieces[i].right);
      EXPECT_EQ(pieces[i].first, c.pieces[i].first);
      EXPECT_EQ(pieces[i].last, c.pieces[i].last);
    }
  }
}

}  // namespace
}  // namespace pentara
