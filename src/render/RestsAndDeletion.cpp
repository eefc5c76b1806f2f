// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/RestsAndDeletion.h"

#include "model/Flags.h"

namespace pentara {

namespace {

constexpr int kAdvanceRest = 18;

}  // namespace

bool InsertRest(ScoreEventStore& store, StaffPage& page, const EntryState& entry, const GlyphBuffers& glyphs) {
  if (!IsOn(entry.Loading)) {
    if (!store.AppendRestEvent(entry)) return false;
    // A rest is a change like a note: without this a score changed only by rests
    // would be closed without the save question.
    store.Modified = kFlagOn;
  }
  PageState& s = page.state;
  s.PaperColor = page.Layer(0).Point(10, 10);
  s.GlyphHeight = glyphs.RestGlyph.height();
  s.GlyphWidth = glyphs.RestGlyph.width();

  page.AdvanceCursor();

  ScoreEvent& placement = store[store.EventCount()];
  placement.EventX = s.CursorX;
  placement.EventLineTop = s.DrawTop;
  placement.EventNoteOffset = entry.CurrentRestOffset;

  s.Advance = kAdvanceRest;

  const int top = s.DrawTop + entry.CurrentRestOffset;
  page.StampGlyph(glyphs.RestGlyph, s.CursorX, top);
  page.RestoreStaffLines(s.CursorX, top, s.GlyphWidth, s.GlyphHeight);
  page.NotifyPixelsChanged();
  return true;
}

void DeleteLastEvent(ScoreEventStore& store, StaffPage& page, const GlyphBuffers& glyphs) {
  if (store.EventCount() == 0) return;
  store.Modified = kFlagOn;

  PageState& s = page.state;
  // The note buffer's size sizes the wipe of every event, a rest's too.
  s.GlyphHeight = glyphs.NoteGlyph.height();
  s.GlyphWidth = glyphs.NoteGlyph.width();
  s.SharpHeight = glyphs.SharpGlyph.height();
  s.SharpWidth = glyphs.SharpGlyph.width();

  const int n = store.EventCount();
  s.CursorX = store[n].EventX;
  s.DrawTop = store[n].EventLineTop;
  s.LineTop = store[n].EventLineTop;
  s.PageIndex = static_cast<int16_t>(PageLayers::PageOfRow(s.LineTop));

  // Only bring the event's band into view: the overflow test would look at the
  // Advance of the last stamp and could declare the page full instead of deleting.
  page.CheckPageAndScroll(false);

  const ScoreEvent& event = store[n];
  const int top = s.DrawTop + event.EventNoteOffset;
  int x = s.CursorX - 4;
  int y = top;
  int w = s.GlyphWidth + 8;
  int h = s.GlyphHeight;
  if (event.EventSharp == 1) {
    w = s.GlyphWidth + s.SharpWidth + 7;
    y = top - 2;
    h = s.GlyphHeight + 6;
  }

  s.Advance = 0;

  page.ErasePageArea(x, y, w, h);
  store.RemoveLastEvent();
  page.NotifyPixelsChanged();
  // A page left without events goes; the earlier page stays as it is. The cursor
  // keeps the deleted event's place, so the next glyph brings the page back.
  if (store.EventCount() > 0) {
    const int pagesBefore = page.PageCount();
    page.RemovePagesAfterRow(store[store.EventCount()].EventLineTop);
    if (page.PageCount() < pagesBefore) page.ScrollToLine(store[store.EventCount()].EventLineTop);
  } else {
    page.RemovePagesAfterRow(0);
  }
}

}  // namespace pentara
