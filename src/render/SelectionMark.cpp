// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/SelectionMark.h"

#include "render/StaffRule.h"

namespace pentara {

namespace {

constexpr int kSharpShift = 10;   // the note glyph stands this far right of its sharp
constexpr int kDarkLimit = 0x40;  // each channel at most this: a black glyph pixel

// A colour of -1, which a point outside a picture yields, counts as not black.
bool IsBlack(int color) {
  if (color < 0) return false;
  return ((color >> 16) & 0xFF) <= kDarkLimit && ((color >> 8) & 0xFF) <= kDarkLimit && (color & 0xFF) <= kDarkLimit;
}

}  // namespace

// A rest uses its stored glyph index, while a note's glyph is worked out again from key, duration
// and extras, as DrawScoreEvents does, so both agree on the picture's size.
std::vector<QRect> EventGlyphAreas(const ScoreEvent& e, GlyphCache& glyphCache, QSize sharpSize) {
  const int top = e.EventLineTop + e.EventNoteOffset;
  if (e.IsRest()) {
    const QImage* glyph = glyphCache.RestGlyph(e.EventGlyph);
    if (!glyph) return {};
    return {QRect(QPoint(e.EventX, top), glyph->size())};
  }
  const QImage* glyph = glyphCache.NoteGlyph(PlaceNote(e.EventKey, e.EventDuration, e.Extras).glyph);
  if (!glyph) return {};
  if (e.EventSharp != 1) return {QRect(QPoint(e.EventX, top), glyph->size())};
  // With a sharp, EventX is the sharp's left edge: at EventX 100 the sharp starts at column 100
  // and the note at 110. The sharp's row offset counts from the note glyph's top.
  return {QRect(QPoint(e.EventX + kSharpShift, top), glyph->size()),
          QRect(QPoint(e.EventX, top + e.EventSharpOffset), sharpSize)};
}

std::vector<QRect> EventGlyphAreas(const StaffPage& page, int n) {
  const EventStamp& stamp = page.Stamp(n);
  if (!stamp.drawn) return {};
  std::vector<QRect> areas{stamp.glyph};
  if (!stamp.accidental.isEmpty()) areas.push_back(stamp.accidental);
  areas.insert(areas.end(), stamp.own.begin(), stamp.own.end());
  return areas;
}

// Tests whole rectangles, so a blank pixel inside a glyph's box is a hit too. Counting down makes
// the first hit the latest event.
int EventAtPoint(const StaffPage& page, int eventCount, int x, int y) {
  for (int i = eventCount; i >= 1; --i) {
    for (const QRect& r : EventGlyphAreas(page, i)) {
      if (r.contains(x, y)) return i;
    }
  }
  return 0;
}

void DrawSelectionMark(StaffPage& page, const std::vector<QRect>& areas) {
  if (areas.empty()) return;
  const PageLayer& clean = page.Layer(0);
  const PageLayer& drawn = page.Layer(1);
  PageLayer& visible = page.Layer(3);
  for (const QRect& r : areas) {
    for (int x = r.left(); x <= r.right(); ++x) {
      // QRect's right and bottom are inclusive, hence <=: left 100 with width 12 ends at 111.
      for (int y = r.top(); y <= r.bottom(); ++y) {
        // Black on layer 1 but not on layer 0 is ink added by drawing. Neither layer is written
        // here, so overlapping areas do no harm.
        if (IsBlack(drawn.Point(x, y)) && !IsBlack(clean.Point(x, y))) visible.PSet(x, y, kSelectionColor);
      }
    }
  }
  page.NotifyPixelsChanged();
}

// Needs the same areas that were marked, since blue outside them stays. Every pixel inside is
// copied, so a play marker crossing them is wiped as well.
void EraseSelectionMark(StaffPage& page, const std::vector<QRect>& areas) {
  if (areas.empty()) return;
  const PageLayer& drawn = page.Layer(1);
  PageLayer& visible = page.Layer(3);
  for (const QRect& r : areas) {
    for (int x = r.left(); x <= r.right(); ++x) {
      for (int y = r.top(); y <= r.bottom(); ++y) visible.PSet(x, y, drawn.Point(x, y));
    }
  }
  page.NotifyPixelsChanged();
}

int EventAtPoint(const ScoreEventStore& store, int x, int y, GlyphCache& glyphCache, QSize sharpSize) {
  for (int i = store.EventCount(); i >= 1; --i) {
    // An event whose glyph cannot be loaded has no areas and is passed over.
    for (const QRect& r : EventGlyphAreas(store[i], glyphCache, sharpSize)) {
      if (r.contains(x, y)) return i;
    }
  }
  return 0;
}

}  // namespace pentara
