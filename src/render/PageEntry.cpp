// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PageEntry.h"

#include "model/Flags.h"
#include "render/EventStamping.h"
#include "render/NoteStamping.h"

namespace pentara {

// Readies a page for note entry and enters notes on it. ResetPageToStart puts the cursor state
// back and prepares the layers, PrimeStartArea stamps a note and wipes it at once, and
// EnterNoteOnPage settles the header and page before it changes the store and the entry.
void ResetPageToStart(StaffPage& page, const QImage& staffPicture) {
  PageState& s = page.state;
  s.CursorX = kBandStartX;
  s.LineTop = kFirstLineTop;
  s.PageIndex = kFirstPageIndex;
  s.Advance = 0;
  page.PreparePageLayers(staffPicture);
}

void PrimeStartArea(StaffPage& page, ScoreEventStore& store, const GlyphBuffers& glyphs, EntryState& entry) {
  entry.CurrentNoteOffset = kPrimingNoteOffset;
  // The wipe covers the stamp only when it has no sharp before it.
  entry.CurrentSharp = 0;
  StampNote(page, store[store.EventCount()], glyphs, entry);
  ClearStartArea(page, glyphs, entry);
}

bool EnterNoteOnPage(ScoreEventStore& store, StaffPage& page, EntryState& entry, GlyphBuffers& glyphs, int key,
                     QImage noteGlyph) {
  PrepareStaffHeader(page, store, glyphs);
  page.CheckPageAndScroll();
  // Tested before Modified and the entry state are touched, so a full store leaves both as they
  // were.
  if (store.IsFull()) return false;
  store.Modified = kFlagOn;
  entry.TakeKey(key);
  if (!store.AppendNoteEvent(entry)) return false;
  // The new glyph must be in the buffers before StampEvent is handed them.
  glyphs.NoteGlyph = std::move(noteGlyph);
  StampEvent(page, store, store.EventCount(), glyphs, entry, LastEventContext(store));
  return true;
}

}  // namespace pentara
