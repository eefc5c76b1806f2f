// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>

namespace pentara {

// The hidden glyph buffers of the main window. Each takes the size of the picture
// loaded into it.
struct GlyphBuffers {
  QImage NoteGlyph;   // note being drawn; built in: stem-up quarter note 10 x 24
  QImage SharpGlyph;  // the sharp sign 11 x 15; built in, never reloaded
  QImage RestGlyph;   // rest being drawn; built in: quarter rest 10 x 19
  // Built in, never reloaded; a missing one is simply not drawn.
  QImage FlatGlyph;     // 11 x 15, drawn like the sharp
  QImage NaturalGlyph;  // 11 x 15, drawn like the sharp
  QImage TimeDigits;    // the digits 0..9 of the time signature, each 8 x 12 and 9 apart
};

}  // namespace pentara
