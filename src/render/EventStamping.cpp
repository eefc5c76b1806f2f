// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/EventStamping.h"

#include <algorithm>
#include <functional>

#include "model/MusicTables.h"
#include "render/FormMarks.h"
#include "render/MarkInk.h"
#include "render/NoteMarks.h"
#include "render/PageNumber.h"
#include "render/ScoreMarks.h"
#include "render/StaffRule.h"

namespace pentara {

namespace {

constexpr int kBlackInk = 0x000000;
constexpr int kLedgerReach = 2;  // a ledger line reaches this far beyond the head on each side
constexpr int kDotGap = 2;       // between the head (or rest) and its dot
constexpr int kDotSize = 2;
constexpr int kRestRight = 9;    // last column of a rest glyph's ink
constexpr int kRestDotRow = 12;  // the staff space of a rest's dot (B4..D5), below the band top
constexpr int kTieDepth = 3;     // rows an arc bows out
constexpr int kTieHeight = 4;
constexpr int kStaffTopRow = 3, kStaffBottomRow = 27;           // staff lines, below the band top
constexpr int kFinalBarLast = kStaffEndX - kThickBarWidth - 2;  // a final bar line ends at the staff's end at most
// A start-repeat sign and its clearance fill the room the layout leaves before the glyph.
static_assert(kRepeatStartRoom == kRepeatSignWidth + kRepeatClearance);

QRect BarRect(int x, int top, int width) {
  return QRect(x, top + kStaffTopRow, width, kStaffBottomRow - kStaffTopRow + 1);
}

// The bar line rectangles: thin at x, or thin at x and thick 2 px right of it.
std::vector<QRect> BarLineRects(int x, int top, bool final) {
  if (!final) return {BarRect(x, top, 1)};
  return {BarRect(x, top, 1), BarRect(x + 3, top, kThickBarWidth)};
}

// The stretch of an ending bracket's line from column `from` to the bar line at
// barLineX, over the bar line's gap: part of the bar line's rectangles, so that it
// goes and comes with the bar line.
QRect EndingStretch(int from, int barLineX, int lineRow) {
  return QRect(from, lineRow, std::min(barLineX, kStaffEndX) - from, 1);
}

// The bar line rectangles of a stamp, with the stretch of its ending bracket.
std::vector<QRect> BarLineRectsOf(const StaffPage& page, const EventStamp& stamp, bool final) {
  std::vector<QRect> rects =
      BarLineRects(final ? std::min(stamp.barLineX, kFinalBarLast) : stamp.barLineX, stamp.barLineTop, final);
  if (stamp.endingPlainRight > 0 && stamp.barLineX > stamp.endingPlainRight) {
    rects.push_back(EndingStretch(stamp.endingPlainRight, stamp.barLineX, stamp.lineTop + page.Header().endingLine));
  }
  return rects;
}

// Where the ending bracket over the stamp ends: at its bar line, if one follows.
int EndingRight(const EventStamp& stamp) {
  if (stamp.endingPlainRight == 0) return 0;
  return stamp.barLines.empty() ? stamp.endingPlainRight : std::min(stamp.barLineX, kStaffEndX);
}

void FillAll(StaffPage& page, const std::vector<QRect>& rects) {
  for (const QRect& r : rects) page.FillRect(r.x(), r.y(), r.width(), r.height(), kBlackInk);
}

void EraseAll(StaffPage& page, const std::vector<QRect>& rects) {
  for (const QRect& r : rects) page.ErasePageArea(r.x(), r.y(), r.width() - 1, r.height() - 1);
}

// An arc of a tie, one pixel wide at its ends and two in the middle, bowing
// down (below the heads) or up. `part` 0 is the whole arc, 1 its left half
// and 2 its right half (a tie broken by the end of a staff).
QImage ArcPicture(int width, bool below, int part) {
  width = std::max(width, 2);
  const int full = part == 0 ? width : 2 * width;
  const int from = part == 2 ? width : 0;
  QImage arc(width, kTieHeight, QImage::Format_RGB32);
  arc.fill(0xFFFFFFFFu);
  for (int i = 0; i < width; ++i) {
    const int column = from + i;
    // 4 t (1 - t) in integers: the bow at this column, 0 at the ends, kTieDepth in the middle.
    const int twice = 2 * column + 1;
    const int num = twice * (2 * full - twice);
    const int depth = (kTieDepth * num + full * full / 2) / (full * full);
    const bool thick = 4 * twice > full && 4 * twice < 3 * full;
    auto set = [&](int row) {
      if (row < 0 || row >= kTieHeight) return;
      arc.setPixel(i, below ? row : kTieHeight - 1 - row, 0xFF000000u);
    };
    set(depth);
    if (thick) set(depth - 1);
  }
  return arc;
}

// The bracket of a triplet with its "3" in the middle of the line: the line at
// row 3, hooks down to row 6 at both ends.
QImage TripletPicture(int width) {
  width = std::max(width, 9);
  QImage picture(width, 7, QImage::Format_RGB32);
  picture.fill(0xFFFFFFFFu);
  const QImage three = SmallDigitPicture(3);
  const int numberLeft = (width - three.width()) / 2;
  for (int x = 0; x < width; ++x) {
    if (x >= numberLeft - 1 && x <= numberLeft + three.width()) continue;
    picture.setPixel(x, 3, 0xFF000000u);
  }
  for (int y = 4; y < 7; ++y) {
    picture.setPixel(0, y, 0xFF000000u);
    picture.setPixel(width - 1, y, 0xFF000000u);
  }
  for (int x = 0; x < three.width(); ++x) {
    for (int y = 0; y < three.height(); ++y) {
      if ((three.pixel(x, y) & 0xFFFFFFu) == 0) picture.setPixel(numberLeft + x, y, 0xFF000000u);
    }
  }
  return picture;
}

const QImage* AccidentalPicture(ShownAccidental shown, const GlyphBuffers& glyphs, AccidentalSign* sign) {
  switch (shown) {
    case ShownAccidental::kSharp:
    case ShownAccidental::kDoubleSharp:
      *sign = AccidentalSign::kSharp;
      return &glyphs.SharpGlyph;
    case ShownAccidental::kFlat:
    case ShownAccidental::kDoubleFlat:
      *sign = AccidentalSign::kFlat;
      return &glyphs.FlatGlyph;
    case ShownAccidental::kNatural:
      *sign = AccidentalSign::kNatural;
      return &glyphs.NaturalGlyph;
    default:
      return nullptr;
  }
}

void Ink(StaffPage& page, EventStamp& stamp, QImage picture, int x, int y) {
  page.InkPicture(picture, x, y);
  stamp.inks.push_back({std::move(picture), QPoint(x, y)});
}

// The tie from the note before (stamp `from`) to this one.
void DrawTie(StaffPage& page, const EventStamp& from, EventStamp& to) {
  const bool below = !from.stemDown;
  auto arcTop = [below](const EventStamp& s) { return below ? s.headRow + 3 : s.headRow - 3 - kTieHeight; };
  const int x0 = from.noteX + 5;
  const int x1 = to.noteX + 4;
  if (from.lineTop == to.lineTop) {
    Ink(page, to, ArcPicture(x1 - x0 + 1, below, 0), x0, arcTop(from));
    return;
  }
  // Across the end of a staff: to the staff's end, and from the next staff's start.
  Ink(page, to, ArcPicture(kStaffEndX - x0 + 1, below, 1), x0, arcTop(from));
  const int start = page.StaffStartX(to.lineTop) - 6;
  if (x1 > start) Ink(page, to, ArcPicture(x1 - start + 1, below, 2), start, arcTop(to));
}

void DrawTripletBracket(StaffPage& page, int n, EventStamp& last) {
  int left = last.noteX + kHeadLeft;
  int top = last.accidental.isEmpty() ? last.glyph.top() : std::min(last.glyph.top(), last.accidental.top());
  for (int k = n - 2; k < n; ++k) {
    const EventStamp& member = page.Stamp(k);
    if (!member.drawn || member.lineTop != last.lineTop) continue;  // the bracket stays on the last one's staff
    left = std::min(left, member.noteX + kHeadLeft);
    top = std::min(top, member.glyph.top());
    if (!member.accidental.isEmpty()) top = std::min(top, member.accidental.top());
  }
  const int right = last.noteX + kHeadRight;
  const int bracketTop = std::min(last.lineTop + kStaffTopRow - 10, top - 8);
  Ink(page, last, TripletPicture(right - left + 1), left, bracketTop);
}

void DrawBarLineAfter(StaffPage& page, EventStamp& stamp, int nextX, int plainBarX, bool final) {
  // A bar line never stands alone at the end of a staff: when the glyph after it
  // begins the next staff, it closes this one at the staff's end.
  const bool wraps = nextX > StaffPage::kWrapLimit;
  stamp.barLineTop = stamp.lineTop;
  stamp.barLineX = wraps ? kStaffEndX : plainBarX;
  stamp.finalBarLine = final;
  const int x = final ? std::min(wraps ? kFinalBarLast : plainBarX, kFinalBarLast) : stamp.barLineX;
  stamp.barLines = BarLineRects(x, stamp.barLineTop, final);
  FillAll(page, stamp.barLines);
}

// The start-repeat sign before the glyph at the cursor: in place of the bar line
// the event before left there, or just before the glyph.
void DrawStartRepeat(StaffPage& page, int n, EventStamp& stamp) {
  int x = stamp.eventX - kRepeatStartRoom;
  if (n > 1) {
    EventStamp& before = page.StampFor(n - 1, /*keep=*/true);
    if (before.drawn && !before.barLines.empty() && !before.repeatEndSign && before.barLineTop == stamp.lineTop &&
        before.barLineX < stamp.eventX) {
      EraseAll(page, before.barLines);
      before.barLines.clear();
      before.barLineReplaced = true;
      x = before.barLineX;
    }
  }
  const std::vector<QRect> sign = RepeatSignParts(MarkStaff{stamp.lineTop}, RepeatSign::kStart, x);
  FillAll(page, sign);
  stamp.formRects.insert(stamp.formRects.end(), sign.begin(), sign.end());
}

// Draws a piece of form mark as one of the stamp's inks.
void InkForm(StaffPage& page, EventStamp& stamp, const std::function<void(MarkInk&)>& draw) {
  MarkPicture mark = DrawMarkPicture(draw);
  if (!mark.picture.isNull()) Ink(page, stamp, std::move(mark.picture), mark.at.x(), mark.at.y());
}

// The event's piece of its ending bracket, in the rows the score's marks leave
// for it (StaffHeader::endingLine), and the hook that closes the ending before it.
void DrawEnding(StaffPage& page, int n, EventStamp& stamp, const EventContext& context) {
  const int endingLine = page.Header().endingLine;
  if (context.firstEndingCloses && n > 1) {
    const EventStamp& before = page.Stamp(n - 1);
    if (before.drawn && EndingRight(before) > 0) {
      const int x = EndingRight(before);
      const int line = before.lineTop + endingLine;
      InkForm(page, stamp, [x, line](MarkInk& ink) { StampEndingHook(ink, x, line); });
    }
  }
  if (context.ending <= 0) return;
  const int line = stamp.lineTop + endingLine;
  int left = stamp.eventX - 4;
  // An ending that goes on past a bar line: its line goes on from the bar line,
  // where the stretch over the gap before it ends.
  if (!context.endingBegins && n > 1) {
    const EventStamp& before = page.Stamp(n - 1);
    if (before.drawn && before.endingPlainRight > 0 && !before.barLines.empty() && before.lineTop == stamp.lineTop &&
        before.barLineX < left) {
      left = before.barLineX;
    }
  }
  // Columns left .. right - 1: the next event's piece, or the hook that closes
  // the ending, begins at right. Over a bar line's gap it reaches the bar line
  // with the bar line's own rectangles.
  const int right = std::min(stamp.noteX + stamp.advance - 4, kStaffEndX);
  stamp.endingPlainRight = right;
  if (!stamp.barLines.empty() && stamp.barLineX > right) {
    const QRect stretch = EndingStretch(right, stamp.barLineX, line);
    page.FillRect(stretch.x(), stretch.y(), stretch.width(), stretch.height(), kBlackInk);
    stamp.barLines.push_back(stretch);
  }
  EndingPiece piece;
  piece.left = left;
  piece.right = std::max(right - 1, left);
  piece.number = context.ending;
  piece.beginsHere = context.endingBegins;
  piece.endsHere = false;
  InkForm(page, stamp, [&piece, line](MarkInk& ink) { StampEndingPiece(ink, piece, line); });
}

void DrawEndRepeat(StaffPage& page, EventStamp& stamp, int nextX, int plainBarX) {
  const bool wraps = nextX > StaffPage::kWrapLimit;
  stamp.barLineTop = stamp.lineTop;
  stamp.barLineX = wraps ? kStaffEndX + 1 - kRepeatSignWidth : plainBarX - 3;
  stamp.repeatEndSign = true;
  stamp.barLines = RepeatSignParts(MarkStaff{stamp.barLineTop}, RepeatSign::kEnd, stamp.barLineX);
  FillAll(page, stamp.barLines);
}

}  // namespace

void PrepareStaffHeader(StaffPage& page, const ScoreEventStore& store, const GlyphBuffers& glyphs,
                        const MarkRoom* room) {
  StaffHeader header = HeaderOf(store.Properties);
  if (room) {
    header = WithMarkRoom(header, *room);
  } else {
    header.bandPitch = page.Header().bandPitch;
    header.roomAbove = page.Header().roomAbove;
    header.endingLine = page.Header().endingLine;
  }
  if (!(header == page.Header())) {
    page.SetHeader(header, glyphs);
    // Nothing of the score is drawn yet: the pages are made again with the new
    // header. Otherwise the caller redraws the score.
    if (store.EventCount() == 0) page.ClearPages();
  }
  // The first event of a titled score begins below the title's room.
  PageState& s = page.state;
  if (store.EventCount() == 0 && s.LineTop < page.FirstStaffTop()) {
    s.LineTop = static_cast<int16_t>(page.FirstStaffTop());
    s.DrawTop = s.LineTop;
    s.CursorX = kBandStartX;
    s.Advance = 0;
  }
}

void SetBarLineKind(StaffPage& page, int n, bool final) {
  if (n < 1 || !page.Stamp(n).drawn) return;
  EventStamp& stamp = page.StampFor(n, /*keep=*/true);
  if (stamp.repeatEndSign || stamp.barLineReplaced) return;
  if (stamp.barLines.empty()) {
    // A last event whose bar is completed by the pickup has no bar line of its own yet.
    if (final) {
      DrawBarLineAfter(page, stamp, stamp.noteX + stamp.advance + kBarLineGap, stamp.noteX + kAdvancePlain, true);
      EraseAll(page, stamp.barLines);
      stamp.barLines = BarLineRectsOf(page, stamp, true);
      FillAll(page, stamp.barLines);
    }
    return;
  }
  if (stamp.finalBarLine == final) return;
  EraseAll(page, stamp.barLines);
  stamp.finalBarLine = final;
  stamp.barLines = BarLineRectsOf(page, stamp, final);
  FillAll(page, stamp.barLines);
}

// Every part of one event's stamp in the order it is drawn; one place, so that
// entry, opening and every redraw give the same pixels.
// NOLINTNEXTLINE(readability-function-size)
void StampEvent(StaffPage& page, ScoreEventStore& store, int n, const GlyphBuffers& glyphs, const EntryState& entry,
                const EventContext& context) {
  PageState& s = page.state;
  ScoreEvent& event = store[n];
  const bool rest = event.IsRest();
  const QImage& glyph = rest ? glyphs.RestGlyph : glyphs.NoteGlyph;
  s.PaperColor = page.Layer(0).Point(10, 10);
  s.GlyphHeight = glyph.height();
  s.GlyphWidth = glyph.width();

  // The score goes on after a final bar line: it becomes a thin one, or goes
  // when no bar line falls there any more; the glyph then takes the bar line's gap.
  if (n > 1) {
    const EventStamp& before = page.Stamp(n - 1);
    if (!context.barLineBefore && before.drawn && !before.barLines.empty() && !before.repeatEndSign) {
      EventStamp& kept = page.StampFor(n - 1, /*keep=*/true);
      EraseAll(page, kept.barLines);
      kept.barLines.clear();
      kept.finalBarLine = false;
      if (s.Advance >= kBarLineGap) s.Advance = static_cast<int16_t>(s.Advance - kBarLineGap);
    } else {
      SetBarLineKind(page, n - 1, false);
    }
  }

  // A start-repeat sign needs room before the glyph; it begins the next staff
  // rather than pass the wrap.
  s.Advance = static_cast<int16_t>(AdvanceBefore(s.CursorX, s.Advance, context));
  page.AdvanceCursor();
  if (context.repeatStart) s.CursorX = static_cast<int16_t>(s.CursorX + kRepeatStartRoom);

  EventStamp& stamp = page.StampFor(n);
  stamp.drawn = true;
  stamp.rest = rest;
  stamp.lineTop = s.DrawTop;
  stamp.eventX = s.CursorX;
  event.EventX = s.CursorX;
  event.EventLineTop = s.DrawTop;
  if (context.repeatStart) DrawStartRepeat(page, n, stamp);

  int advance = GlyphAdvance(rest, false, 0);
  bool drawsAccidental = false;
  if (rest) {
    const int top = s.DrawTop + entry.CurrentRestOffset;
    event.EventNoteOffset = entry.CurrentRestOffset;
    page.StampGlyph(glyph, s.CursorX, top);
    page.RestoreStaffLines(s.CursorX, top, s.GlyphWidth, s.GlyphHeight);
    stamp.noteX = s.CursorX;
    stamp.noteTop = top;
    stamp.glyph = QRect(s.CursorX, top, glyph.width(), glyph.height());
    if (event.Extras.dots > 0) {
      stamp.own.push_back(QRect(s.CursorX + kRestRight + 1 + kDotGap, s.DrawTop + kRestDotRow - 1, kDotSize, kDotSize));
    }
  } else {
    const NotePlacement place = PlaceNote(event.EventKey, event.EventDuration, event.Extras);
    event.EventNoteOffset = static_cast<int16_t>(place.noteOffset);
    stamp.stemDown = place.stemDown;
    stamp.headRow = s.DrawTop + place.headRow;
    s.SharpHeight = 0;
    AccidentalSign sign = AccidentalSign::kSharp;
    const QImage* accidental = AccidentalPicture(context.accidental, glyphs, &sign);
    if (accidental && !accidental->isNull()) {
      s.SharpHeight = accidental->height();
      s.SharpWidth = accidental->width();
      const int top = stamp.headRow - AccidentalAnchorRow(sign);
      page.StampGlyph(*accidental, s.CursorX, top);
      page.RestoreStaffLines(s.CursorX, top, s.SharpWidth, s.SharpHeight);
      stamp.accidental = QRect(s.CursorX, top, accidental->width(), accidental->height());
      s.CursorX = static_cast<int16_t>(s.CursorX + kAccidentalShift);
    }
    drawsAccidental = s.SharpHeight != 0;
    const int top = s.DrawTop + place.noteOffset;
    if (event.Extras.grace) {
      // A grace note: the small slashed eighth, with its own ledger lines, before its main note.
      const MarkStaff staff{s.DrawTop};
      const int left = s.CursorX;
      const int headMiddle = stamp.headRow;
      MarkPicture grace = DrawMarkPicture([&](MarkInk& ink) { StampGraceNote(ink, staff, left, headMiddle); });
      stamp.noteX = s.CursorX;
      stamp.noteTop = top;
      stamp.glyph = QRect(grace.at, grace.picture.size());
      stamp.grace = true;
      if (!grace.picture.isNull()) Ink(page, stamp, std::move(grace.picture), grace.at.x(), grace.at.y());
      s.Advance = static_cast<int16_t>(GraceAdvance(drawsAccidental));
      stamp.advance = s.Advance;
      page.NotifyPixelsChanged();
      return;
    }
    page.StampGlyph(glyph, s.CursorX, top);
    page.RestoreStaffLines(s.CursorX, top, s.GlyphWidth, s.GlyphHeight);
    stamp.noteX = s.CursorX;
    stamp.noteTop = top;
    stamp.glyph = QRect(s.CursorX, top, glyph.width(), glyph.height());
    for (const int row : LedgerRows(place.steps)) {
      stamp.own.push_back(QRect(s.CursorX + kHeadLeft - kLedgerReach, s.DrawTop + row,
                                kHeadRight - kHeadLeft + 1 + 2 * kLedgerReach, 1));
    }
    if (event.Extras.dots > 0) {
      // In the staff space of the head: a head on a line puts it in the space above.
      const int spaceRow = (place.steps % 2 == 0) ? place.headRow - 3 : place.headRow;
      stamp.own.push_back(QRect(s.CursorX + kHeadRight + 1 + kDotGap, s.DrawTop + spaceRow - 1, kDotSize, kDotSize));
    }
  }
  FillAll(page, stamp.own);
  // A syllable wider than the note takes the room it needs under it.
  if (!rest) advance = GlyphAdvance(false, drawsAccidental, page.Lyrics().Advance(event.Extras.lyric));
  s.Advance = static_cast<int16_t>(advance);
  stamp.advance = advance;

  if (context.tiedFromPrevious && !rest) {
    const EventStamp& before = page.Stamp(n - 1);
    if (before.drawn && !before.rest) DrawTie(page, before, stamp);
  }
  if (context.tripletFirst > 0 && n > 2) DrawTripletBracket(page, n, stamp);
  if (context.repeatEnd) {
    // In place of the bar line, wider by the dots and the thick line.
    DrawEndRepeat(page, stamp, s.CursorX + AdvanceAfter(advance, context), stamp.noteX + kAdvancePlain);
  } else if (context.barLine != BarLineKind::kNone) {
    // Where the next glyph would stand; the bar line takes that place and the
    // glyph moves on by the gap.
    DrawBarLineAfter(page, stamp, s.CursorX + AdvanceAfter(advance, context), stamp.noteX + kAdvancePlain,
                     context.barLine == BarLineKind::kFinal);
  }
  s.Advance = static_cast<int16_t>(AdvanceAfter(advance, context));
  if (context.ending > 0 || context.firstEndingCloses) {
    DrawEnding(page, n, stamp, context);
  }
  page.NotifyPixelsChanged();
}

void EraseEventStamp(StaffPage& page, int n) {
  const EventStamp& stamp = page.Stamp(n);
  if (!stamp.drawn) return;
  for (const InkMark& ink : stamp.inks) page.WipePicture(ink.picture, ink.at.x(), ink.at.y());
  EraseAll(page, stamp.barLines);
  EraseAll(page, stamp.formRects);
  EraseAll(page, stamp.own);
  if (!stamp.accidental.isEmpty()) EraseAll(page, {stamp.accidental});
  // The bar line that the event's start-repeat sign stood in for comes back.
  if (n > 1 && page.Stamp(n - 1).barLineReplaced) {
    EventStamp& before = page.StampFor(n - 1, /*keep=*/true);
    before.barLineReplaced = false;
    before.finalBarLine = false;
    before.barLines = BarLineRectsOf(page, before, false);
    FillAll(page, before.barLines);
  }
}

}  // namespace pentara
