// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/StaffPage.h"

#include <algorithm>
#include <cstring>

#include "platform/Platform.h"

namespace pentara {

namespace {

constexpr int kFollowSlack = 7;    // a band top this close to the frame's top edge stays put
constexpr int kFollowMargin = 20;  // ScrollToLine puts the row this far below the top edge

// Glyph pictures are read through their scanlines; anything else is converted once.
QImage AsRgb32(const QImage& picture) {
  if (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32) return picture;
  return picture.convertToFormat(QImage::Format_RGB32);
}

// Row of a band top within its own page.
int RowInPage(int row) { return row - PageLayers::PageTop(PageLayers::PageOfRow(row)); }

}  // namespace

StaffPage::StaffPage(const QImage& builtinStaffPicture)
    : pages_(builtinStaffPicture),
      layers_{PageLayer(pages_, 0), PageLayer(pages_, 1), PageLayer(pages_, 2), PageLayer(pages_, 3)} {
  pages_.Reset(builtinStaffPicture);
  SetHeader(StaffHeader{}, GlyphBuffers{});
}

void StaffPage::SetHeader(const StaffHeader& header, const GlyphBuffers& glyphs) {
  header_ = header;
  pages_.SetDecoration(
      [header, glyphs](QImage& picture, bool firstPage) { DecorateStaffPicture(picture, firstPage, header, glyphs); });
}

void StaffPage::ClearPages() {
  stamps_.clear();
  pages_.Clear();
  SetScrollValue(scrollValue_);
  NotifyPixelsChanged();
}

const EventStamp& StaffPage::Stamp(int n) const {
  static const EventStamp kBlank;
  if (n < 1 || n > static_cast<int>(stamps_.size())) return kBlank;
  return stamps_[static_cast<size_t>(n - 1)];
}

EventStamp& StaffPage::StampFor(int n, bool keep) {
  if (n > static_cast<int>(stamps_.size())) stamps_.resize(static_cast<size_t>(n));
  EventStamp& stamp = stamps_[static_cast<size_t>(n - 1)];
  if (!keep) stamp = EventStamp{};
  return stamp;
}

void StaffPage::DropStampsFrom(int n) {
  if (n >= 1 && n <= static_cast<int>(stamps_.size())) stamps_.resize(static_cast<size_t>(n - 1));
}

int StaffPage::EventAt(int lineTop, int x) const {
  for (size_t i = stamps_.size(); i > 0; --i) {
    const EventStamp& s = stamps_[i - 1];
    if (s.drawn && s.lineTop == lineTop && s.eventX == x) return static_cast<int>(i);
  }
  return 0;
}

void StaffPage::PreparePageLayers(const QImage& staffPicture) {
  stamps_.clear();
  pages_.Reset(staffPicture);
  // One page: the value comes back into its range.
  SetScrollValue(scrollValue_);
  NotifyPixelsChanged();
}

QImage StaffPage::VisibleRows(int top, int height) const {
  QImage rows(kFrameWidth, std::max(height, 0), QImage::Format_RGB32);
  rows.fill(0xFFFFFFFFu);
  const size_t rowBytes = static_cast<size_t>(kFrameWidth) * sizeof(QRgb);
  for (int y = std::max(top, 0); y < top + height; ++y) {
    const int page = PageLayers::PageOfRow(y);
    if (page > PageCount()) break;
    const QImage& picture = VisiblePage(page);
    std::memcpy(rows.scanLine(y - top), picture.constScanLine(y - PageLayers::PageTop(page)), rowBytes);
  }
  return rows;
}

void StaffPage::SetupScrollBar() {
  // The range runs from kScrollMin to ScrollMax() and every assignment is clamped
  // into it; the scroll bar widget takes the range and its steps (10 and 100) from
  // the window. Only the value is kept here, and it is always inside the range.
  scrollValue_ = std::clamp(scrollValue_, ScrollMax(), kScrollMin);
  stackTop_ = scrollValue_;
}

void StaffPage::RemovePagesAfterRow(int lastRow) {
  const int keep = std::max(PageLayers::PageOfRow(lastRow), 1);
  if (keep >= PageCount()) return;
  pages_.RemovePagesAfter(keep);
  SetScrollValue(scrollValue_);
  NotifyPixelsChanged();
}

void StaffPage::SetScrollValue(int value) {
  const int clamped = std::clamp(value, ScrollMax(), kScrollMin);
  if (clamped == scrollValue_) return;
  ScrollPage(clamped);
  if (onScrollChanged) onScrollChanged(scrollValue_);
}

void StaffPage::ScrollPage(int value) {
  scrollValue_ = std::clamp(value, ScrollMax(), kScrollMin);
  stackTop_ = scrollValue_;
  // Every page keeps its own pictures, so nothing is resized while scrolling.
}

void StaffPage::ResetPageView(Platform& platform) {
  platform.SetBusyCursor(true);
  SetScrollValue(-750);
  stackTop_ = scrollValue_;
  SetScrollValue(0);
  stackTop_ = scrollValue_;
  platform.SetBusyCursor(false);
}

void StaffPage::ScrollToLine(int rowTop) {
  SetScrollValue(kFollowMargin - rowTop);
  stackTop_ = scrollValue_;
}

void StaffPage::ScrollByPage(int direction) {
  const int offset = ScrollOffset();
  const int pageAtTop = offset / kPageRows;  // from 0
  int target = (pageAtTop + 1) * kPageRows;
  if (direction < 0) target = offset > pageAtTop * kPageRows ? pageAtTop * kPageRows : (pageAtTop - 1) * kPageRows;
  SetScrollValue(-target);
}

void StaffPage::EnsureCursorPage() {
  state.PageIndex = static_cast<int16_t>(std::max(PageLayers::PageOfRow(state.LineTop), 1));
  if (state.PageIndex > PageCount()) {
    pages_.EnsurePages(state.PageIndex);
    NotifyPixelsChanged();
  }
}

void StaffPage::BeginNextPage() {
  PageState& s = state;
  const int next = PageLayers::PageOfRow(s.LineTop) + 1;
  s.LineTop = static_cast<int16_t>(PageLayers::PageTop(next) + kFirstLineTop + header_.roomAbove);
  s.CursorX = kBandStartX;
  EnsureCursorPage();
}

void StaffPage::AdvanceCursor() {
  PageState& s = state;
  s.CursorX = static_cast<int16_t>(s.CursorX + s.Advance);
  if (s.CursorX > kWrapLimit) {
    if (RowInPage(s.LineTop) + header_.bandPitch > kLastBandTop) {
      BeginNextPage();
    } else {
      s.CursorX = kBandStartX;
      s.LineTop = static_cast<int16_t>(s.LineTop + header_.bandPitch);
    }
  }
  EnsureCursorPage();
  // A glyph that begins a staff stands after its clef, key and time signature.
  if (s.CursorX == kBandStartX) s.CursorX = static_cast<int16_t>(StaffStartX(s.LineTop));
  s.DrawTop = s.LineTop;
}

void StaffPage::CheckPageAndScroll(bool overflowTest) {
  PageState& s = state;
  // After the first event of a page was deleted, the cursor stands on a page
  // that was removed; the note now entered brings it back.
  EnsureCursorPage();
  if (s.CursorX + s.Advance > kWrapLimit) {
    if (RowInPage(s.LineTop) + header_.bandPitch > kLastBandTop) {
      // No band below: the next glyph begins the next page, and the view follows
      // the cursor there below. Deletion only brings the deleted event's band
      // into view.
      if (overflowTest) {
        BeginNextPage();
        s.Advance = 0;
      }
    } else {
      const int nextTop = s.LineTop + header_.bandPitch;
      const int offset = ScrollOffset();
      if (nextTop > offset + kFollowSlack) ScrollToLine(nextTop);
      if (nextTop < offset - kFollowSlack) ScrollToLine(nextTop);
    }
  }
  const int offset = ScrollOffset();
  if (s.LineTop > offset + kFollowSlack) ScrollToLine(s.LineTop);
  if (s.LineTop < offset - kFollowSlack) ScrollToLine(s.LineTop);
}

void StaffPage::StampGlyph(const QImage& buffer, int x, int y) { pages_.StampGlyph(AsRgb32(buffer), x, y); }

void StaffPage::RestoreStaffLines(int x, int y, int w, int h) {
  pages_.CopyFromCleanPage(x, y, w, h, /*keepPaper=*/true, state.PaperColor);
}

void StaffPage::ErasePageArea(int x, int y, int w, int h) {
  pages_.CopyFromCleanPage(x, y, w, h, /*keepPaper=*/false, state.PaperColor);
}

void StaffPage::InkPicture(const QImage& picture, int x, int y) { pages_.InkPicture(AsRgb32(picture), x, y); }

void StaffPage::FillRect(int x, int y, int w, int h, int color) { pages_.FillRect(x, y, w, h, color); }

void StaffPage::WipePicture(const QImage& picture, int x, int y) { pages_.WipePicture(AsRgb32(picture), x, y); }

}  // namespace pentara
