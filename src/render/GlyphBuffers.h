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
};

}  // namespace pentara
