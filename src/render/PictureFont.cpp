// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PictureFont.h"

#include <algorithm>

namespace pentara {

namespace {

// A 96 x 144 picture is turned into an ink bitmap per cell plus the columns its ink spans, and
// text is written from these. Measuring and stamping both pass the text through Writable first,
// then space it with the same Advance and gap, so TextWidth agrees with what Write draws. Both
// Stamp overloads share Write and differ only in how a pixel is set.
constexpr QRgb kInk = 0xFF000000;

constexpr char16_t kQuarterNoteSign = 0x2669;
constexpr char16_t kQuarterNoteCode = 0x7F;

bool IsSpace(char16_t c) { return c == u' ' || c == 0xA0; }

// Characters outside Latin-1 that titles often hold, as the nearest Latin-1 text.
QString Plain(char16_t c) {
  switch (c) {
    case 0x2018:  // ‘ ’ ‚ ‛ ′
    case 0x2019:
    case 0x201A:
    case 0x201B:
    case 0x2032:
      return QStringLiteral("'");
    case 0x201C:  // “ ” „ ″
    case 0x201D:
    case 0x201E:
    case 0x2033:
      return QStringLiteral("\"");
    case 0x2010:  // hyphens, figure dash, en and em dash, minus
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2212:
      return QStringLiteral("-");
    case 0x2026:
      return QStringLiteral("...");
    case 0x2022:  // bullet
      return QString(QChar(0xB7));
    case 0x2009:  // thin and narrow spaces
    case 0x202F:
      return QStringLiteral(" ");
    default:
      // Empty means no replacement is known; Writable turns that into "?".
      return {};
  }
}

}  // namespace

Result<PictureFont> PictureFont::FromPicture(const QImage& picture) {
  // The loops below read all 192 cells without bounds tests, so the size must match exactly.
  if (picture.width() != kPictureWidth || picture.height() != kPictureHeight)
    return Fail(QStringLiteral("the title font picture is %1 x %2 pixels, not %3 x %4")
                    .arg(picture.width())
                    .arg(picture.height())
                    .arg(kPictureWidth)
                    .arg(kPictureHeight));
  PictureFont font;
  font.ink_.assign(kCells, std::vector<bool>(kCellWidth * kCellHeight, false));
  for (int cell = 0; cell < kCells; ++cell) {
    // Cell 33, the letter "A" (0x41 - 0x20), is at column 1, row 2 of the grid: left 6, top 24.
    const int left = cell % kColumns * kCellWidth;
    const int top = cell / kColumns * kCellHeight;
    // These start values mean no ink yet. A cell without ink leaves last at -1 and keeps inkWidth
    // 0, which Writable reads as missing from the picture.
    int first = kCellWidth, last = -1;
    for (int y = 0; y < kCellHeight; ++y) {
      for (int x = 0; x < kCellWidth; ++x) {
        if (qGray(picture.pixel(left + x, top + y)) >= 128) continue;
        font.ink_[static_cast<size_t>(cell)][static_cast<size_t>(y * kCellWidth + x)] = true;
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
    if (last >= 0) font.cells_[static_cast<size_t>(cell)] = {first, last - first + 1};
  }
  return font;
}

// 0xA0 follows directly after the 96 cells of the first range: "é" (0xE9) is cell 96 + 73 = 169,
// and 0xFF is the last, 191.
int PictureFont::CellOf(char16_t c) {
  if (c >= 0x20 && c <= 0x7F) return c - 0x20;
  if (c >= 0xA0 && c <= 0xFF) return 96 + c - 0xA0;
  return -1;
}

QString PictureFont::Writable(const QString& text) const {
  // Composing first lets a letter plus a combining accent find its single Latin-1 cell instead of
  // giving the letter and a "?".
  const QString composed = text.normalized(QString::NormalizationForm_C);
  QString out;
  out.reserve(composed.size());
  for (const QChar ch : composed) {
    const char16_t c = ch.unicode();
    // Spaces are taken before the ink test, which an inkless cell would fail.
    if (IsSpace(c)) {
      out += ch;
      continue;
    }
    // The result is not meant to be passed in again: the code 0x7F put out here would be dropped
    // as a control character below.
    if (c == kQuarterNoteSign && cells_[static_cast<size_t>(CellOf(kQuarterNoteCode))].inkWidth > 0) {
      out += QChar(kQuarterNoteCode);
      continue;
    }
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) continue;  // control characters
    // The high half has no cell and no plain form, so a pair gives exactly one "?".
    if (ch.isLowSurrogate()) continue;                  // its high half stands for the pair
    const int cell = CellOf(c);
    if (cell >= 0 && cells_[static_cast<size_t>(cell)].inkWidth > 0) {
      out += ch;
      continue;
    }
    const QString plain = Plain(c);
    out += plain.isEmpty() ? QStringLiteral("?") : plain;
  }
  return out;
}

int PictureFont::Advance(char16_t c) const {
  if (IsSpace(c)) return kSpaceWidth;
  const int cell = CellOf(c);
  return cell < 0 ? 0 : cells_[static_cast<size_t>(cell)].inkWidth;
}

int PictureFont::TextWidth(const QString& text, int scale) const {
  const QString writable = Writable(text);
  int width = 0;
  for (const QChar ch : writable) width += Advance(ch.unicode()) + kGlyphGap;
  // The gap after the last glyph does not count: inks of 5 and 1 columns give 6 + 2 - 1 = 7, or 14
  // at scale 2.
  if (width > 0) width -= kGlyphGap;
  return width * scale;
}

template <class SetInk>
void PictureFont::Write(const QString& text, int left, int top, int scale, SetInk setInk) const {
  int x0 = left;
  for (const QChar ch : Writable(text)) {
    const char16_t c = ch.unicode();
    const int cell = CellOf(c);
    if (!IsSpace(c) && cell >= 0) {
      const Cell& metrics = cells_[static_cast<size_t>(cell)];
      const std::vector<bool>& ink = ink_[static_cast<size_t>(cell)];
      for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < metrics.inkWidth; ++x) {
          // Adding inkLeft skips the cell's blank left columns, so the ink begins exactly at x0.
          if (!ink[static_cast<size_t>(y * kCellWidth + metrics.inkLeft + x)]) continue;
          for (int dy = 0; dy < scale; ++dy) {
            for (int dx = 0; dx < scale; ++dx) setInk(x0 + x * scale + dx, top + y * scale + dy);
          }
        }
      }
    }
    x0 += (Advance(c) + kGlyphGap) * scale;
  }
}

void PictureFont::Stamp(QImage& picture, const QString& text, int left, int top, int scale) const {
  Write(text, left, top, scale, [&](int x, int y) {
    if (picture.valid(x, y)) picture.setPixel(x, y, kInk);
  });
}

void PictureFont::Stamp(PixelLayer& layer, const QString& text, int left, int top, int scale) const {
  Write(text, left, top, scale, [&](int x, int y) { layer.PSet(x, y, 0); });
}

}  // namespace pentara
