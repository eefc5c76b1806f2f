#include "render/StaffPage.h"

#include <algorithm>

#include "platform/Platform.h"
#include "model/Flags.h"

namespace pentara {

namespace {

constexpr int kLastBandTop = 830; // no band starts below the twelfth staff's top line
constexpr int kFollowSlack = 7;   // a band top this close to the frame's top edge stays put
constexpr int kFollowMargin = 20; // ScrollToLine puts the row this far below the top edge

// Glyph pictures are read through their scanlines; anything else is converted once.
QImage AsRgb32(const QImage& picture) {
  if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
    return picture;
  return picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

StaffPage::StaffPage(const QImage& builtinStaffPicture) {
  layers_[0].Reset(kFrameWidth, kLayerHeight);
  layers_[0].LoadPicture(builtinStaffPicture);
  layers_[1].Reset(kFrameWidth, kLayerHeight);
  layers_[3].Reset(kFrameWidth, kLayerHeight);
  // layers_[2] stays a 0 x 0 stand-in: nothing is ever drawn on it or read from it.
}

void StaffPage::PreparePageLayers(const QImage& staffPicture) {
  layers_[1].LoadPicture(staffPicture);
  layers_[2].LoadPicture(staffPicture);
  layers_[3].LoadPicture(staffPicture);
  NotifyPixelsChanged();
}

void StaffPage::SetupScrollBar() {
  // The range is fixed by kScrollMin and kScrollMax and every assignment is clamped
  // into it; the scroll bar widget takes the range and its steps (10 and 100) from
  // the window. Only the value is kept here, and it is always inside the range.
  scrollValue_ = std::clamp(scrollValue_, kScrollMax, kScrollMin);
  stackTop_ = scrollValue_;
}

void StaffPage::SetScrollValue(int value) {
  const int clamped = std::clamp(value, kScrollMax, kScrollMin);
  if (clamped == scrollValue_) return;
  ScrollPage(clamped);
  if (onScrollChanged) onScrollChanged(scrollValue_);
}

void StaffPage::ScrollPage(int value) {
  scrollValue_ = std::clamp(value, kScrollMax, kScrollMin);
  stackTop_ = scrollValue_;
  // The layers are allocated once at kLayerHeight, which covers 4000 px below the
  // frame's top edge at every scroll position, so the resizing to
  // PageHeight + ScrollOffset has no observable effect and is left out.
}

void StaffPage::ResetPageView(Platform& platform) {
  platform.SetBusyCursor(true);
  SetScrollValue(-750);
  stackTop_ = scrollValue_;
  // Giving every layer the height 4000 again changes nothing here (see ScrollPage).
  SetScrollValue(0);
  stackTop_ = scrollValue_;
  platform.SetBusyCursor(false);
}

void StaffPage::ScrollToLine(int rowTop) {
  SetScrollValue(kFollowMargin - rowTop);
  stackTop_ = scrollValue_;
}

void StaffPage::AdvanceCursor() {
  PageState& s = state;
  s.CursorX = static_cast<int16_t>(s.CursorX + s.Advance);
  if (s.CursorX > kWrapLimit) {
    s.CursorX = kBandStartX;
    s.LineTop = static_cast<int16_t>(s.LineTop + kBandHeight);
  }
  s.DrawTop = s.LineTop;
}

void StaffPage::CheckPageAndScroll(bool overflowTest) {
  PageState& s = state;
  if (s.CursorX + s.Advance > kWrapLimit) {
    const int nextTop = s.LineTop + kBandHeight;
    if (nextTop > kLastBandTop) {
      // No band below: the page overflows. Deletion skips this test (it only
      // brings the deleted event's band into view).
      if (overflowTest) {
        if (s.PageIndex < kFullPageIndex) {
          s.PageIndex = kFullPageIndex;
          s.PageFull = kFlagOn;
          return;
        }
        // Already full: the view goes back to the top and the next note entry
        // resets it, while the page stays full (there are no drawing layers
        // beyond 2).
        s.NewPagePending = kFlagOn;
        s.Advance = 0;
        s.CursorX = kBandStartX;
        s.LineTop = kFirstLineTop;
        SetScrollValue(0);
        stackTop_ = scrollValue_;
        return;
      }
    } else {
      const int offset = ScrollOffset();
      if (nextTop > offset + kFollowSlack) ScrollToLine(nextTop);
      if (nextTop < offset - kFollowSlack) ScrollToLine(nextTop);
    }
  }
  const int offset = ScrollOffset();
  if (s.LineTop > offset + kFollowSlack) ScrollToLine(s.LineTop);
  if (s.LineTop < offset - kFollowSlack) ScrollToLine(s.LineTop);
}

// The drawing layers are PageIndex and PageIndex + 2; they exist only while the
// page takes drawing (PageIndex 1). A full page draws nothing.

void StaffPage::StampGlyph(const QImage& buffer, int x, int y) {
  if (!state.TakesDrawing()) return;
  PixelLayer& first = layers_[1];
  PixelLayer& second = layers_[3];
  const QImage glyph = AsRgb32(buffer);
  const int w = glyph.width();
  const int h = glyph.height();
  const QRgb* bits = reinterpret_cast<const QRgb*>(glyph.constBits());
  const qsizetype stride = glyph.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  // One column and one row past the picture read -1, which leaves the layer as it is.
  for (int i = 0; i <= w; ++i) {
    for (int j = 0; j <= h; ++j) {
      const int color = (i < w && j < h) ? static_cast<int>(bits[j * stride + i] & 0xFFFFFFu) : -1;
      first.PSet(x + i, y + j, color);
      second.PSet(x + i, y + j, color);
    }
  }
}

void StaffPage::RestoreStaffLines(int x, int y, int w, int h) {
  CopyFromCleanPage(x, y, w, h, /*keepPaper=*/true);
}

void StaffPage::ErasePageArea(int x, int y, int w, int h) {
  CopyFromCleanPage(x, y, w, h, /*keepPaper=*/false);
}

void StaffPage::CopyFromCleanPage(int x, int y, int w, int h, bool keepPaper) {
  if (!state.TakesDrawing()) return;
  const PixelLayer& clean = layers_[0];
  PixelLayer& first = layers_[1];
  PixelLayer& second = layers_[3];
  const int paper = state.PaperColor;
  for (int i = 0; i <= w; ++i) {
    for (int j = 0; j <= h; ++j) {
      const int color = clean.Point(x + i, y + j);
      if (keepPaper && color == paper) continue;
      first.PSet(x + i, y + j, color);
      second.PSet(x + i, y + j, color);
    }
  }
}

}  // namespace pentara
