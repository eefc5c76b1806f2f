// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/NoteStamping.h"

namespace pentara {

namespace {

// Stamps a note, with its sharp when it has one, at the page cursor, and wipes such a stamp from
// the start of the page. The cursor and spacing live in the page state shared by both functions,
// so a wipe has to follow its stamp directly, with the same glyph and entry.
constexpr int kSharpShift = 10;  // the note glyph stands this far right of its sharp
constexpr int kAdvancePlain = 18;
constexpr int kAdvanceSharp = 22;

}  // namespace

void StampNote(StaffPage& page, ScoreEvent& placement, const GlyphBuffers& glyphs, const EntryState& entry) {
  PageState& s = page.state;
  s.PaperColor = page.Layer(0).Point(10, 10);
  s.GlyphHeight = glyphs.NoteGlyph.height();
  s.GlyphWidth = glyphs.NoteGlyph.width();

  page.AdvanceCursor();

  // Recorded after the cursor has moved but before the sharp's shift: with the cursor at 100, a
  // sharp stands at 100, its note at 110, and EventX is 100.
  placement.EventX = s.CursorX;
  placement.EventLineTop = s.DrawTop;
  placement.EventNoteOffset = entry.CurrentNoteOffset;

  // Zero doubles as the sign for no sharp; the shift and the advance below test it.
  s.SharpHeight = 0;
  if (entry.CurrentSharp == 1) {
    s.SharpHeight = glyphs.SharpGlyph.height();
    s.SharpWidth = glyphs.SharpGlyph.width();
    const int sharpTop = s.DrawTop + entry.CurrentNoteOffset + entry.CurrentSharpOffset;
    page.StampGlyph(glyphs.SharpGlyph, s.CursorX, sharpTop);
    page.RestoreStaffLines(s.CursorX, sharpTop, s.SharpWidth, s.SharpHeight);
  }

  if (s.SharpHeight != 0) s.CursorX = static_cast<int16_t>(s.CursorX + kSharpShift);
  s.Advance = s.SharpHeight != 0 ? kAdvanceSharp : kAdvancePlain;

  const int noteTop = s.DrawTop + entry.CurrentNoteOffset;
  page.StampGlyph(glyphs.NoteGlyph, s.CursorX, noteTop);
  page.RestoreStaffLines(s.CursorX, noteTop, s.GlyphWidth, s.GlyphHeight);
  page.NotifyPixelsChanged();
}

void ClearStartArea(StaffPage& page, const GlyphBuffers& glyphs, const EntryState& entry) {
  PageState& s = page.state;
  // The stamp stands at the start of the first staff, after its header.
  const int left = s.CursorX - 4;
  // Counted from the cursor the stamp left, so this must come before the cursor returns to the
  // band start.
  s.CursorX = static_cast<int16_t>(left);
  s.GlyphHeight = glyphs.NoteGlyph.height();
  s.GlyphWidth = glyphs.NoteGlyph.width();
  page.ErasePageArea(left, s.DrawTop + entry.CurrentNoteOffset, s.GlyphWidth + 3, s.GlyphHeight + 5);
  s.CursorX = kBandStartX;
  s.Advance = 0;
  page.NotifyPixelsChanged();
}

}  // namespace pentara
