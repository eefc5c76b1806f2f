// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The staff page: the layer stack behind a fixed frame, the layout cursor, the
// page-overflow test, scroll-follow and the scroll bar's value.
//
// Layer 0 keeps the clean built-in staff picture and is only read. Layers 1 and 3
// receive every glyph and erasure (layer 1 first, then layer 3); layer 3 is the
// visible page and also carries the play marker, layer 1 is the marker-free copy
// that wipes it. Layer 2 would only be drawn on while a page is full, and a page
// is never full now: a glyph that does not fit begins the next page.
//
// A score has as many pages as its events need, one below the other in page
// coordinates (page p starts at row (p - 1) * 950). Every page has its own layers
// 1 and 3 (see PageLayers), so the rules above hold within each page unchanged.
#include <QImage>
#include <array>
#include <functional>
#include <vector>

#include "render/EventStamp.h"
#include "render/GlyphBuffers.h"
#include "render/LyricRoom.h"
#include "render/PageLayers.h"
#include "render/PageState.h"
#include "render/PixelLayer.h"
#include "render/StaffHeader.h"

namespace pentara {

class Platform;

class StaffPage {
 public:
  static constexpr int kFrameWidth = 729;
  static constexpr int kFrameHeight = 257;
  static constexpr int kPageRows = PageLayers::kPageRows;
  static constexpr int kScrollMin = 0;         // thumb at the top
  static constexpr int kLastPageScroll = 830;  // the last page scrolls until its twelfth staff's top line
  static constexpr int kBandHeight = 72;
  static constexpr int kBandStartX = pentara::kBandStartX;
  static constexpr int kWrapLimit = 700;    // the next glyph wraps when its x exceeds it
  static constexpr int kLastBandTop = 830;  // within a page, no band starts below the twelfth staff's top line

  explicit StaffPage(const QImage& builtinStaffPicture);
  StaffPage(const StaffPage&) = delete;
  StaffPage& operator=(const StaffPage&) = delete;

  PageState state;

  // Layer 0..3 across every page; layer 2 is an empty stand-in (see above).
  PageLayer& Layer(int index) { return layers_[static_cast<size_t>(index)]; }
  const PageLayer& Layer(int index) const { return layers_[static_cast<size_t>(index)]; }
  int PageCount() const { return pages_.PageCount(); }
  // The visible layer of one page (from 1), play marker included.
  const QImage& VisiblePage(int page) const { return pages_.PageImage(3, page); }
  // Layer 1 or 3 of a page without keeping it in memory (printing, export).
  QImage PageCopy(int layer, int page) const { return pages_.PageCopy(layer, page); }
  // The visible layer's rows top .. top + height - 1 across pages; paper outside them.
  QImage VisibleRows(int top, int height) const;
  // A fresh page: the staff picture with its page number.
  QImage FreshPage(int page) const { return pages_.FreshPage(page); }
  int MadePageCount() const { return pages_.MadePageCount(); }
  // Makes the pictures of every page now, ahead of drawing on them (playback).
  void MakeAllPages() const { pages_.MakeAllPages(); }

  // One fresh page of the staff picture: everything drawn and every later page is gone.
  void PreparePageLayers(const QImage& staffPicture);
  void SetupScrollBar();
  // Drops the pages after the one that holds page row lastRow (the last event's
  // band); the scroll value comes back into the smaller range.
  void RemovePagesAfterRow(int lastRow);

  // The scroll bar's value, 0 down to ScrollMax(); the page is scrolled up by -value.
  int ScrollValue() const { return scrollValue_; }
  int ScrollOffset() const { return -scrollValue_; }
  // The bottom of the range grows with the pages: the last page scrolls as far
  // as the one page did, its twelfth staff's top line at the frame's top edge.
  int ScrollMax() const { return -((PageCount() - 1) * kPageRows + kLastPageScroll); }
  // Top edge of the layer stack inside the frame (always the scroll value).
  int StackTop() const { return stackTop_; }
  // Assigns the scroll value, clamped into the range; runs ScrollPage when it changes.
  void SetScrollValue(int value);
  // Change handler of the scroll bar (user or program moved it).
  void ScrollPage(int value);
  void ResetPageView(Platform& platform);
  // Overflow test and scroll-follow; deletion runs only the scroll-follow part.
  void CheckPageAndScroll(bool overflowTest = true);
  void ScrollToLine(int rowTop);
  // Page Down (+1) and Page Up (-1): the top of the next page, or the top of this
  // page or of the one before it.
  void ScrollByPage(int direction);
  // Moves the cursor on by Advance for the next glyph, to the start of the next
  // band when it would pass x 700, and to the first band of the next page when
  // there is no band below; DrawTop takes the band's top.
  void AdvanceCursor();

  // Pixel operations on both drawing layers (1, then 3); bounds inclusive,
  // column by column from the left, each column top-down.
  void StampGlyph(const QImage& buffer, int x, int y);
  void RestoreStaffLines(int x, int y, int w, int h);
  void ErasePageArea(int x, int y, int w, int h);
  // Marks over what is drawn: black-on-white pictures (only the black), solid
  // rectangles (w x h), and the clean page back under a picture's black.
  void InkPicture(const QImage& picture, int x, int y);
  void FillRect(int x, int y, int w, int h, int color);
  void WipePicture(const QImage& picture, int x, int y);

  // The start of every staff (clef, key and time signature, title room). A new
  // header changes the clean page; pages already made keep what they show, so a
  // change of the score's properties is followed by a redraw.
  const StaffHeader& Header() const { return header_; }
  void SetHeader(const StaffHeader& header, const GlyphBuffers& glyphs);
  // Every page fresh again (the staff picture stays), the scroll value back in range.
  void ClearPages();
  // x of the first glyph on the staff of band top lineTop, and the first band of page 1.
  int StaffStartX(int lineTop) const { return pentara::StaffStartX(header_, lineTop); }
  int FirstStaffTop() const { return pentara::FirstStaffTop(header_); }

  // What event n (from 1) put on the page; a blank record for one not drawn.
  const EventStamp& Stamp(int n) const;
  // The record of event n to fill in: a blank one, or with keep the one there is.
  EventStamp& StampFor(int n, bool keep = false);
  void DropStampsFrom(int n);
  // The event whose stamp has its note or rest glyph at x on band lineTop; 0 for none.
  int EventAt(int lineTop, int x) const;

  // Called after pixels of the visible layer change or pages come and go, and
  // after the scroll value changes.
  std::function<void()> onPixelsChanged;
  std::function<void(int)> onScrollChanged;
  void NotifyPixelsChanged() const {
    if (onPixelsChanged) onPixelsChanged();
  }

  // The width lyric syllables need under their notes.
  LyricRoom& Lyrics() { return lyrics_; }

 private:
  // Puts the cursor at the start of the next page's first band, with that page.
  void BeginNextPage();
  void EnsureCursorPage();

  PageLayers pages_;
  std::array<PageLayer, 4> layers_;
  StaffHeader header_;
  std::vector<EventStamp> stamps_;  // index n - 1 for event n
  int scrollValue_ = 0;
  int stackTop_ = 0;
  LyricRoom lyrics_;
};

}  // namespace pentara
