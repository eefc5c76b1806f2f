// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared fixture for the page tests: the pictures, a page in its start-up state and
// a note entry that does what the editor's key click does.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <vector>

#include "model/EntryState.h"
#include "model/MusicTables.h"
#include "model/ScoreEventStore.h"
#include "render/GlyphBuffers.h"
#include "render/NoteStamping.h"
#include "render/PageEntry.h"
#include "render/StaffPage.h"
#include "support/FakePlatform.h"
#include "support/TestPictures.h"

namespace pentara::testing {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;

inline QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The staff rule, worked out from the keyboard instead of read from the tables: a
// key's note head sits 27 - 3 x (diatonic steps from E4) rows below the line
// top, a black key on the step of the white key below it. The stem-up glyphs
// (keys below B4) have their head 21 rows below their top, the stem-down ones 3.
inline int StepsFromE4(int key) {
  constexpr int kWhiteSemitones[] = {0, 2, 4, 6, 7, 9, 11};  // F G A B C D E above F
  const int semitones = key - 1;                             // key 1 is F3
  int step = 0;
  for (int i = 0; i < 7; ++i) {
    if (kWhiteSemitones[i] <= semitones % 12) step = i;
  }
  return semitones / 12 * 7 + step - 6;  // E4 is the seventh white key from F3
}
inline int StaffStepRow(int key) { return 27 - 3 * StepsFromE4(key); }
inline int NoteGlyphTop(int key) { return StaffStepRow(key) - (key >= 19 ? 3 : 21); }

// A solid black block, to see exactly which pixels an erasure puts back.
inline QImage BlackBlock(int w, int h) {
  QImage g(w, h, QImage::Format_RGB32);
  g.fill(0xFF000000);
  return g;
}

// Layer 0's built-in staff page, the data folder's staff page for the drawing
// layers, and the built-in glyph buffers of the main window.
struct Pictures {
  QImage builtinStaff = BuiltinPicture("Staff.png");
  QImage staffFile = DataPicture(StaffPictureFile);
  QImage note = BuiltinPicture("NoteGlyph.png");  // quarter, stem up
  QImage sharp = BuiltinPicture("Sharp.png");
  QImage rest = BuiltinPicture("RestGlyph.png");  // quarter rest
  QImage flat = BuiltinPicture("Flat.png");
  QImage natural = BuiltinPicture("Natural.png");
  QImage digits = BuiltinPicture("TimeDigits.png");
};

inline int Px(const QImage& image, int x, int y) { return static_cast<int>(image.pixel(x, y) & 0xFFFFFFu); }

// The page after stamping glyph at (x, y) over it: the glyph's own pixels, with the
// clean staff's non-paper pixels shown through them.
inline QImage WithGlyph(QImage page, const QImage& clean, const QImage& glyph, int x, int y) {
  for (int i = 0; i < glyph.width(); ++i)
    for (int j = 0; j < glyph.height(); ++j) {
      if (x + i >= page.width() || y + j >= page.height()) continue;
      const QRgb staff = clean.pixel(x + i, y + j);
      page.setPixel(x + i, y + j, (staff & 0xFFFFFFu) != kWhite ? staff : glyph.pixel(i, j));
    }
  return page;
}

// The staff rule, independent of the tables under test: the middle row of a
// head `steps` letters above E4 is band top + 27 - 3 x steps.
inline int StaffRowOf(int steps) { return 27 - 3 * steps; }

// Letters above E4 of a piano key (1..36 = F3..E6) written as the white key
// itself or, for a black key, the white key below with a sharp.
inline int StepsOfKey(int key) {
  static constexpr int kLetterOfPitchClass[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
  const int midi = key + 52;
  return (midi / 12 - 1) * 7 + kLetterOfPitchClass[midi % 12] - 30;
}

// The page with the ledger lines of a head `steps` letters above E4 whose glyph
// stands at noteX: one black row 12 px wide from noteX - 1 at every line
// position between the staff and the head.
inline QImage WithLedgerLines(QImage page, int noteX, int bandTop, int steps) {
  std::vector<int> lines;
  for (int line = -2; line >= steps; line -= 2) lines.push_back(line);
  for (int line = 10; line <= steps; line += 2) lines.push_back(line);
  for (int line : lines) {
    for (int x = noteX - 1; x <= noteX + 10; ++x) page.setPixel(x, bandTop + StaffRowOf(line), 0xFF000000u);
  }
  return page;
}

class PageRig {
 public:
  Pictures pics;
  GlyphBuffers glyphs;
  StaffPage page{pics.builtinStaff};
  ScoreEventStore store;
  EntryState entry;
  FakePlatform platform;
  std::vector<int> scrolls;  // every value the scroll bar was given
  int pixelNotices = 0;

  PageRig() {
    glyphs.NoteGlyph = pics.note;
    glyphs.SharpGlyph = pics.sharp;
    glyphs.RestGlyph = pics.rest;
    glyphs.FlatGlyph = pics.flat;
    glyphs.NaturalGlyph = pics.natural;
    glyphs.TimeDigits = pics.digits;
    StartUp();
    page.onScrollChanged = [this](int v) { scrolls.push_back(v); };
    page.onPixelsChanged = [this] { ++pixelNotices; };
  }

  // The page part of start-up: fresh layers, the priming stamp and its wipe, the view reset.
  void StartUp() {
    page.state = PageState{};
    page.PreparePageLayers(pics.staffFile);
    page.SetupScrollBar();
    PrimeStartArea(page, store, glyphs, entry);
    page.ResetPageView(platform);
  }

  // A key click: overflow test and scroll-follow, then the note is appended and
  // stamped. Returns false when the store is full.
  bool EnterNote(int key, int duration = 2) {
    entry.SelectedDuration = static_cast<int16_t>(duration);
    entry.NoteSelectorIndex = static_cast<int16_t>(duration);
    return EnterNoteOnPage(store, page, entry, glyphs, key, NoteGlyph(NoteGlyphIndex(key, duration)));
  }

  // The note glyph file the editor loads for this glyph index.
  static QImage NoteGlyph(int glyphIndex) { return DataPicture(NoteGlyphFiles[glyphIndex]); }

  // Layer index of page p (from 1).
  const QImage& L(int index, int p = 1) const { return page.Layer(index).PageImage(p); }
  // The drawing layers of page p before anything was stamped.
  QImage CleanPage(int p = 1) const { return page.FreshPage(p); }
};

}  // namespace pentara::testing
