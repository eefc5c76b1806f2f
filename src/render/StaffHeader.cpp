// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/StaffHeader.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/TempoBeat.h"
#include "render/PageState.h"
#include "render/PictureFont.h"
#include "render/StaffRule.h"
#include "render/TempoMark.h"
#include "render/TitleBlock.h"

namespace pentara {

namespace {

// Places the staves of a page and draws what stands at their start. HeaderOf condenses the score's
// properties into a StaffHeader, and the position functions derive band tops and x values from it
// without touching pixels. DecorateStaffPicture then edits one page's picture in place, using
// those same functions, so that glyphs laid out from StaffStartX clear the signatures. Its order
// matters: clefs or whole staves are copied from the first staff before the title room is blanked,
// and the signatures are inked last.
constexpr int kStaffCount = 12;
// The title block in the room above page 1's first staff.
constexpr int kTitleMargin = 40;
constexpr int kTitleTop = 30;
constexpr int kBandHeight = 72;
constexpr int kPageRows = 950;
constexpr int kClefRight = 21;                  // the clef lies in columns 0..21
constexpr int kClefTop = 25, kClefBottom = 75;  // and rows 25..75 of the first staff
constexpr int kDigitWidth = 8, kDigitStep = 9;  // in the digits picture
constexpr int kDigitHeight = 12;
constexpr int kTimeSignatureGap = 4;  // after the wider number

// Digits stand 9 columns apart but are 8 wide, so the gap counts only between them: 4 takes 8
// columns, 12 takes 2 * 8 + 1 = 17.
int NumberWidth(int number) {
  const int digits = number >= 10 ? 2 : 1;
  return digits * kDigitWidth + (digits - 1);
}

int TimeSignatureWidth(const Metre& metre) {
  return metre.IsNone() ? 0 : std::max(NumberWidth(metre.beats), NumberWidth(metre.beatUnit));
}

// The non-white pixels of ink's w x h area at (sx, sy) onto picture at (x, y);
// both are RGB32.
void InkOnto(QImage& picture, const QImage& ink, int sx, int sy, int w, int h, int x, int y) {
  for (int j = 0; j < h; ++j) {
    if (y + j < 0 || y + j >= picture.height() || sy + j >= ink.height()) continue;
    const QRgb* from = reinterpret_cast<const QRgb*>(ink.constScanLine(sy + j));
    QRgb* to = reinterpret_cast<QRgb*>(picture.scanLine(y + j));
    for (int i = 0; i < w; ++i) {
      if (x + i < 0 || x + i >= picture.width() || sx + i >= ink.width()) continue;
      const QRgb c = from[sx + i];
      // The comparison leaves out the alpha byte, and the written pixel is made opaque.
      if ((c & 0xFFFFFFu) != 0xFFFFFFu) to[x + i] = c | 0xFF000000u;
    }
  }
}

// Needs a number of zero or more, since each character is taken as a digit: 4 is read from column
// 4 * 9 = 36.
void DrawNumber(QImage& picture, const QImage& digits, int number, int x, int y) {
  const std::string text = std::to_string(number);
  for (const char c : text) {
    const int d = c - '0';
    InkOnto(picture, digits, d * kDigitStep, 0, kDigitWidth, kDigitHeight, x, y);
    x += kDigitStep;
  }
}

}  // namespace

// Leaves bandPitch, roomAbove and endingLine at their defaults; a caller with wider spacing sets
// them afterwards. A composer without a title does not make the header titled.
StaffHeader HeaderOf(const ScoreProperties& properties) {
  StaffHeader h;
  h.keyFifths = std::clamp(properties.keyFifths, -7, 7);
  h.metre = properties.metre;
  h.titled = !properties.title.empty();
  h.title = properties.title;
  h.composer = properties.composer;
  // The default tempo counts as none stated, so header.tempo stays 0 and no mark is drawn.
  if (properties.tempo != kDefaultQuarterBpm && properties.tempo > 0) {
    const TempoBeat beat = BeatOfTempo(properties);
    h.tempo = beat.perMinute;
    h.tempoDotted = beat.dotted;
  }
  return h;
}

int FirstStaffTop(const StaffHeader& header) {
  return kFirstLineTop + header.roomAbove + (header.titled ? header.bandPitch : 0);
}

// Only page 1 gives up a band to the title. A top of exactly 830 is still included, and bandPitch
// must be positive for the loop to end.
std::vector<int> BandTops(const StaffHeader& header, bool firstPage) {
  std::vector<int> tops;
  const int first = firstPage ? FirstStaffTop(header) : kFirstLineTop + header.roomAbove;
  for (int top = first; top <= kLastBandTopInPage; top += header.bandPitch) tops.push_back(top);
  return tops;
}

int TimeSignatureX(const StaffHeader& header) {
  // Clear of the last accidental's ink (its columns 1..9), or a little after the clef.
  const int accidentals = std::abs(header.keyFifths);
  // With three accidentals the last stands at 22 + 2 * 8 = 38 and inks up to column 47; the result
  // is 22 + 24 + 4 = 50.
  return accidentals == 0 ? kKeySignatureX + 2 : kKeySignatureX + kKeySignatureStep * accidentals + 4;
}

int StaffStartX(const StaffHeader& header, int lineTop) {
  int x = kBandStartX + kKeySignatureStep * std::abs(header.keyFifths);
  // lineTop counts rows across pages, so just one staff of the score matches. Two flats and 12/8
  // move its start by 16 + 17 + 4 = 37 columns, but later staves by 16.
  if (!header.metre.IsNone() && lineTop == FirstStaffTop(header)) {
    x += TimeSignatureWidth(header.metre) + kTimeSignatureGap;
  }
  return x;
}

void DecorateStaffPicture(QImage& picture, bool firstPage, const StaffHeader& header, const GlyphBuffers& given) {
  if (picture.isNull()) return;
  // The pixel loops read and write scanlines as QRgb, so the picture and the glyphs need a 32-bit
  // format first.
  if (picture.format() != QImage::Format_RGB32) picture = picture.convertToFormat(QImage::Format_RGB32);
  GlyphBuffers glyphs;
  auto rgb = [](const QImage& image) {
    return image.isNull() || image.format() == QImage::Format_RGB32 ? image
                                                                    : image.convertToFormat(QImage::Format_RGB32);
  };
  glyphs.SharpGlyph = rgb(given.SharpGlyph);
  glyphs.FlatGlyph = rgb(given.FlatGlyph);
  glyphs.TimeDigits = rgb(given.TimeDigits);
  const QImage clef = picture.copy(0, kClefTop, kClefRight + 1, kClefBottom - kClefTop + 1);
  const bool spaced = header.bandPitch != kBandHeight || header.roomAbove != 0;
  if (spaced) {
    // The staff lines of the built-in picture's first staff, drawn again at
    // every band of the wider spacing (the clef with them).
    const int stripTop = kClefTop;
    // Taken before the rows below are whitened, as it is the only source for the redrawn staves.
    const QImage strip = picture.copy(0, stripTop, picture.width(), kBandHeight);
    for (int y = stripTop; y < picture.height(); ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
      std::fill(row, row + picture.width(), 0xFFFFFFFFu);
    }
    // Untitled and not the first page, so the tops include the band the title may take; that room
    // is blanked further down.
    const std::vector<int> tops =
        BandTops(StaffHeader{0, {}, false, {}, {}, header.bandPitch, header.roomAbove}, false);
    for (const int top : tops) {
      // Shifted so that the strip's row for kFirstLineTop lands on top.
      InkOnto(picture, strip, 0, 0, strip.width(), strip.height(), 0, top - (kFirstLineTop - stripTop));
    }
  } else {
    // Starts at 1 because the first staff already has its clef; the copies begin at rows 97, 169
    // and so on.
    for (int k = 1; k < kStaffCount; ++k) {
      InkOnto(picture, clef, 0, 0, clef.width(), clef.height(), 0, kClefTop + kBandHeight * k);
    }
  }
  if (firstPage && (header.titled || header.tempo > 0)) {
    if (header.titled) {
      // Removes the first staff with its clef, so this has to come before the title and tempo mark
      // are drawn.
      for (int y = 0; y <= kTitleRoomBottom && y < picture.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::fill(row, row + picture.width(), 0xFFFFFFFFu);
      }
    }
    // The built-in font of the program; a build without it leaves the room blank.
    const Result<PictureFont> font = PictureFont::FromPicture(QImage(QStringLiteral(":/builtin/TitleFont.png")));
    if (font.ok() && header.titled) {
      // The right edge mirrors the left margin: a picture 729 wide gives 729 - 1 - 40 = 688.
      const TitleBlockPlace place{kTitleMargin, picture.width() - 1 - kTitleMargin, kTitleTop};
      DrawTitleBlock(picture, font.value(), QString::fromStdString(header.title),
                     QString::fromStdString(header.composer), place);
    }
    if (font.ok() && header.tempo > 0)
      DrawTempoMark(picture, font.value(), header.tempo, header.tempoDotted, FirstStaffTop(header));
  }
  const std::vector<int> places = KeySignaturePlaces(header.keyFifths);
  const bool sharps = header.keyFifths > 0;
  const QImage& sign = sharps ? glyphs.SharpGlyph : glyphs.FlatGlyph;
  const int anchor = AccidentalAnchorRow(sharps ? AccidentalSign::kSharp : AccidentalSign::kFlat);
  const int firstTop = firstPage ? FirstStaffTop(header) : kFirstLineTop;
  std::vector<int> keyTops;
  if (spaced) {
    keyTops = BandTops(header, firstPage);
  } else {
    // A band counts only if its 72 rows end by row 950, so no top lies beyond 878.
    for (int top = firstTop; top + kBandHeight <= kPageRows; top += kBandHeight) keyTops.push_back(top);
  }
  for (const int top : keyTops) {
    if (!sign.isNull()) {
      for (size_t i = 0; i < places.size(); ++i) {
        const int x = kKeySignatureX + kKeySignatureStep * static_cast<int>(i);
        // Puts the glyph's anchor row on the staff row of its place.
        InkOnto(picture, sign, 0, 0, sign.width(), sign.height(), x, top + StaffRow(places[i]) - anchor);
      }
    }
  }
  // Without the digits picture nothing is drawn, though StaffStartX still keeps the room.
  if (firstPage && !header.metre.IsNone() && !glyphs.TimeDigits.isNull()) {
    const int top = FirstStaffTop(header) + kTopLineRow;
    const int width = TimeSignatureWidth(header.metre);
    const int x = TimeSignatureX(header);
    // Each number is centred in the wider one's width: in 12/8 the 12 starts at x and the 8 at x +
    // (17 - 8) / 2 = x + 4.
    DrawNumber(picture, glyphs.TimeDigits, header.metre.beats, x + (width - NumberWidth(header.metre.beats)) / 2, top);
    DrawNumber(picture, glyphs.TimeDigits, header.metre.beatUnit, x + (width - NumberWidth(header.metre.beatUnit)) / 2,
               top + kDigitHeight + 1);
  }
}

}  // namespace pentara
