// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/RestsAndDeletion.h"

#include "model/Flags.h"
#include "render/EventContext.h"
#include "render/EventStamping.h"

namespace pentara {

bool InsertRest(ScoreEventStore& store, StaffPage& page, const EntryState& entry, const GlyphBuffers& glyphs) {
  if (!IsOn(entry.Loading)) {
    PrepareStaffHeader(page, store, glyphs);
    if (!store.AppendRestEvent(entry)) return false;
    // A rest is a change like a note: without this a score changed only by rests
    // would be closed without the save question.
    store.Modified = kFlagOn;
    StampEvent(page, store, store.EventCount(), glyphs, entry, LastEventContext(store));
  } else {
    StampEvent(page, store, store.EventCount(), glyphs, entry, EventContext{});
  }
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
  // The page's record knows the accidental shown; an event it never drew has its sharp field.
  const EventStamp& stamp = page.Stamp(n);
  const bool accidental = stamp.drawn ? !stamp.accidental.isEmpty() : event.EventSharp == 1;
  int x = s.CursorX - 4;
  int y = top;
  int w = s.GlyphWidth + 8;
  int h = s.GlyphHeight;
  if (accidental) {
    w = s.GlyphWidth + s.SharpWidth + 7;
    y = top - 2;
    h = s.GlyphHeight + 6;
  }

  s.Advance = 0;

  EraseEventStamp(page, n);
  page.ErasePageArea(x, y, w, h);
  page.DropStampsFrom(n);
  store.RemoveLastEvent();
  // The event before may now end the score with a complete bar.
  if (store.EventCount() > 0 && LastEventContext(store).barLine == BarLineKind::kFinal) {
    SetBarLineKind(page, store.EventCount(), true);
  }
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
