// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ScoreMarks.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "render/DynamicMarks.h"
#include "render/EventStamping.h"
#include "render/LyricLine.h"
#include "render/MarkInk.h"
#include "render/NoteMarks.h"
#include "render/PageText.h"
#include "render/TextMarks.h"

namespace pentara {

namespace {

// The head of a drawn event as the marks see it; a rest counts by its glyph.
NoteHeadPlace HeadOf(const EventStamp& stamp) {
  if (!stamp.rest) return HeadOfNoteGlyph(stamp.noteX, stamp.noteTop, stamp.stemDown);
  NoteHeadPlace head;
  head.left = stamp.glyph.left();
  head.right = stamp.glyph.left() + 9;
  head.middleRow = stamp.lineTop + 15;
  head.stemEndRow = head.middleRow;
  head.stemColumn = head.Middle();
  return head;
}

// Draws one mark and gives its ink to event n.
QRect InkMarkOf(StaffPage& page, int n, const std::function<void(MarkInk&)>& draw) {
  MarkPicture mark = DrawMarkPicture(draw);
  if (mark.picture.isNull()) return {};
  page.InkPicture(mark.picture, mark.at.x(), mark.at.y());
  const QRect box(mark.at, mark.picture.size());
  page.StampFor(n, /*keep=*/true).inks.push_back({std::move(mark.picture), mark.at});
  return box;
}

// The runs of drawn events that share a staff: first and last event of each.
struct Band {
  int top = 0;
  int first = 0;
  int last = 0;
};

std::vector<Band> BandsOf(const StaffPage& page, int count) {
  std::vector<Band> bands;
  for (int n = 1; n <= count; ++n) {
    const EventStamp& s = page.Stamp(n);
    if (!s.drawn) continue;
    if (bands.empty() || bands.back().top != s.lineTop) bands.push_back({s.lineTop, n, n});
    bands.back().last = n;
  }
  return bands;
}

// The slur from event a to event b (both drawn notes), in one or two pieces,
// inside the rows the room keeps for slurs.
void DrawSlur(StaffPage& page, int a, int b, const std::vector<QRect>& articulationBoxes, const MarkRoom& room) {
  int down = 0, up = 0;
  for (int k = a; k <= b; ++k) {
    const EventStamp& s = page.Stamp(k);
    if (!s.drawn || s.rest) continue;
    (s.stemDown ? down : up) += 1;
  }
  const bool above = SlurAbove(down, up);
  const EventStamp& from = page.Stamp(a);
  const EventStamp& to = page.Stamp(b);
  // What the arc passes on one staff: the glyphs (stems and flags included),
  // accidentals, ledger lines and articulations of its notes.
  auto clearOn = [&](int lineTop) {
    std::vector<QRect> clear;
    for (int k = a; k <= b; ++k) {
      const EventStamp& s = page.Stamp(k);
      if (!s.drawn || s.rest || s.lineTop != lineTop) continue;
      clear.push_back(s.glyph);
      if (!s.accidental.isEmpty()) clear.push_back(s.accidental);
      clear.insert(clear.end(), s.own.begin(), s.own.end());
      const QRect& marks = articulationBoxes[static_cast<size_t>(k)];
      if (!marks.isEmpty()) clear.push_back(marks);
    }
    return clear;
  };
  auto limitOn = [&](int lineTop) { return lineTop + (above ? room.slurTop : room.slurBottom); };
  // An end note's stem on the slur's side would be crossed: the arc leaves from
  // the stem's end instead. Its articulations on that side stay inside the arc's end.
  auto endPoint = [&](int n) {
    const NoteHeadPlace head = HeadOf(page.Stamp(n));
    QPoint p = SlurEndPoint(head, above);
    if (head.stemUp == above && head.stemEndRow != head.middleRow)
      p = QPoint(head.stemColumn, head.stemEndRow + (above ? -2 : 2));
    const QRect& marks = articulationBoxes[static_cast<size_t>(n)];
    if (!marks.isEmpty() && marks.left() <= p.x() + 2 && marks.right() >= p.x() - 2) {
      if (above && marks.top() < p.y() + 2) p.setY(std::min(p.y(), marks.top() - 2));
      if (!above && marks.bottom() > p.y() - 2) p.setY(std::max(p.y(), marks.bottom() + 2));
    }
    return p;
  };
  const QPoint start = endPoint(a);
  const QPoint end = endPoint(b);
  if (from.lineTop == to.lineTop) {
    InkMarkOf(page, b, [&](MarkInk& ink) {
      StampSlur(ink, start, end, above, SlurPiece::kWhole, clearOn(from.lineTop), limitOn(from.lineTop));
    });
    return;
  }
  InkMarkOf(page, b, [&](MarkInk& ink) {
    StampSlur(ink, start, QPoint(kStaffEndX, start.y()), above, SlurPiece::kFromStart, clearOn(from.lineTop),
              limitOn(from.lineTop));
  });
  const int left = page.StaffStartX(to.lineTop) - 6;
  if (end.x() > left) {
    InkMarkOf(page, b, [&](MarkInk& ink) {
      StampSlur(ink, QPoint(left, end.y()), end, above, SlurPiece::kToEnd, clearOn(to.lineTop), limitOn(to.lineTop));
    });
  }
}

void DrawHairpin(StaffPage& page, const ScoreEventStore& store, int a, int b, const MarkRoom& room) {
  const EventStamp& from = page.Stamp(a);
  const EventStamp& to = page.Stamp(b);
  const Hairpin kind = store[a].Extras.hairpin;
  const Dynamic atEnd = store[b].Extras.dynamic;
  const HairpinColumns columns = HairpinBetween(HeadOf(from), store[a].Extras.dynamic, HeadOf(to), atEnd);
  if (from.lineTop == to.lineTop) {
    if (columns.right > columns.left) {
      InkMarkOf(page, b, [&](MarkInk& ink) {
        StampHairpin(ink, kind, columns.left, columns.right, from.lineTop + room.hairpinMiddle);
      });
    }
    return;
  }
  InkMarkOf(page, b, [&](MarkInk& ink) {
    StampHairpin(ink, kind, columns.left, kStaffEndX, from.lineTop + room.hairpinMiddle, HairpinPiece::kFromStart);
  });
  const int left = page.StaffStartX(to.lineTop);
  if (columns.right > left) {
    InkMarkOf(page, b, [&](MarkInk& ink) {
      StampHairpin(ink, kind, left, columns.right, to.lineTop + room.hairpinMiddle, HairpinPiece::kToEnd);
    });
  }
}

}  // namespace

StaffHeader WithMarkRoom(StaffHeader header, const MarkRoom& room) {
  header.bandPitch = room.BandPitch();
  header.roomAbove = room.above;
  if (room.endings) header.endingLine = room.endingLine;
  return header;
}

// Every kind of mark of the score in one pass over its events.
void DrawScoreMarks(StaffPage& page, const ScoreEventStore& store,  // NOLINT(readability-function-size)
                    const MarkRoom& room) {
  const int count = store.EventCount();
  bool any = false;
  for (int n = 1; n <= count && !any; ++n) {
    const EventExtras& x = store[n].Extras;
    any = x.slurStart || x.articulations != 0 || x.dynamic != Dynamic::kNone || x.hairpin != Hairpin::kNone ||
          !x.chord.empty() || !x.lyric.empty();
  }
  if (!any) return;

  // Articulations first: the slurs pass over them.
  std::vector<QRect> articulationBoxes(static_cast<size_t>(count) + 1);
  for (int n = 1; n <= count; ++n) {
    const EventStamp& s = page.Stamp(n);
    const uint8_t marks = store[n].Extras.articulations;
    if (!s.drawn || s.rest || marks == 0) continue;
    const NoteHeadPlace head = HeadOf(s);
    const MarkStaff staff{s.lineTop};
    articulationBoxes[static_cast<size_t>(n)] =
        InkMarkOf(page, n, [&](MarkInk& ink) { StampArticulations(ink, head, staff, marks); });
  }

  // Slurs: from a note that begins one to the next note that ends one.
  for (int a = 1; a <= count; ++a) {
    if (!store[a].Extras.slurStart || !page.Stamp(a).drawn || page.Stamp(a).rest) continue;
    for (int b = a + 1; b <= count; ++b) {
      if (!store[b].Extras.slurEnd) continue;
      if (page.Stamp(b).drawn && !page.Stamp(b).rest) DrawSlur(page, a, b, articulationBoxes, room);
      break;
    }
  }

  // Hairpins: to the event that ends them, or the next dynamic mark or hairpin.
  if (room.dynamics) {
    for (int a = 1; a <= count; ++a) {
      const Hairpin kind = store[a].Extras.hairpin;
      if ((kind != Hairpin::kCrescendo && kind != Hairpin::kDiminuendo) || !page.Stamp(a).drawn) continue;
      for (int b = a + 1; b <= count; ++b) {
        const EventExtras& x = store[b].Extras;
        if (x.hairpin == Hairpin::kNone && x.dynamic == Dynamic::kNone) continue;
        if (page.Stamp(b).drawn) DrawHairpin(page, store, a, b, room);
        break;
      }
    }
  }

  std::optional<PageTextFont> font;
  if (room.chords || room.lyrics) {
    Result<PageTextFont> loaded = PageTextFont::Load();
    if (loaded.ok()) font.emplace(std::move(loaded.value()));
  }

  bool extenderCarried = false;
  for (const Band& band : BandsOf(page, count)) {
    // Dynamics under the staff, kept apart.
    if (room.dynamics) {
      std::vector<Dynamic> dynamics;
      std::vector<int> centres;
      std::vector<int> owners;
      for (int n = band.first; n <= band.last; ++n) {
        const Dynamic d = store[n].Extras.dynamic;
        if (d == Dynamic::kNone || !page.Stamp(n).drawn) continue;
        dynamics.push_back(d);
        centres.push_back(HeadOf(page.Stamp(n)).Middle());
        owners.push_back(n);
      }
      const std::vector<int> lefts = PlaceDynamics(dynamics, centres);
      for (size_t i = 0; i < dynamics.size(); ++i) {
        InkMarkOf(page, owners[i],
                  [&](MarkInk& ink) { StampDynamicFrom(ink, dynamics[i], lefts[i], band.top + room.dynamicTop); });
      }
    }
    if (!font) continue;
    // Chord symbols above it, from their notes' heads.
    if (room.chords) {
      std::vector<QString> texts;
      std::vector<int> lefts;
      std::vector<int> owners;
      for (int n = band.first; n <= band.last; ++n) {
        const std::string& chord = store[n].Extras.chord;
        if (chord.empty() || !page.Stamp(n).drawn) continue;
        texts.push_back(ChordDisplayText(chord));
        lefts.push_back(HeadOf(page.Stamp(n)).left);
        owners.push_back(n);
      }
      const std::vector<int> columns = PlaceChordSymbols(*font, texts, lefts);
      for (size_t i = 0; i < texts.size(); ++i) {
        InkMarkOf(page, owners[i],
                  [&](MarkInk& ink) { StampText(ink, *font, texts[i], columns[i], band.top + room.chordTop); });
      }
    }
    // The lyric line, under the dynamics.
    if (room.lyrics) {
      std::vector<LyricNote> notes;
      bool has = false;
      for (int n = band.first; n <= band.last; ++n) {
        const EventStamp& s = page.Stamp(n);
        if (!s.drawn || s.rest) continue;
        const EventExtras& x = store[n].Extras;
        const NoteHeadPlace head = HeadOf(s);
        LyricNote note;
        note.headLeft = head.left;
        note.headRight = head.right;
        note.syllable = QString::fromStdString(x.lyric);
        note.syllabic = x.syllabic;
        note.extend = x.lyricExtend && !x.lyric.empty();
        has |= !note.syllable.isEmpty();
        notes.push_back(std::move(note));
      }
      if (notes.empty()) continue;
      const bool carried = extenderCarried;
      // An extender runs on to the next staff while no new syllable came.
      for (const LyricNote& note : notes) {
        if (!note.syllable.isEmpty()) extenderCarried = note.extend;
      }
      if (!has && !carried) continue;
      const auto widthOf = [&](const QString& text) { return font->Width(text, kMarkTextPixelSize); };
      const LyricLinePlaces places = LayOutLyricLine(notes, widthOf, carried);
      InkMarkOf(page, band.last,
                [&](MarkInk& ink) { StampLyricLine(ink, *font, notes, places, band.top + room.lyricTop); });
    }
  }
}

}  // namespace pentara
