#pragma once
// The staff page: four stacked picture layers behind a fixed frame, the layout
// cursor, the page-overflow test, scroll-follow and the scroll bar's value.
//
// Layer 0 keeps the clean built-in staff picture and is only read. Layers 1 and 3
// receive every glyph and erasure (layer PageIndex first, then PageIndex + 2);
// layer 3 is the visible page and also carries the play marker, layer 1 is the
// marker-free copy that wipes it. Layer 2 would only be drawn on while the page
// is full, when nothing is drawn, so it is never kept.
#include <QImage>
#include <array>
#include <functional>

#include "render/PageState.h"
#include "render/PixelLayer.h"

namespace pentara {

class Platform;

class StaffPage {
 public:
  static constexpr int kFrameWidth = 729;
  static constexpr int kFrameHeight = 257;
  static constexpr int kPageHeight = 4000;
  static constexpr int kScrollMin = 0;     // thumb at the top
  static constexpr int kScrollMax = -830;  // thumb at the bottom
  // Layers are allocated once at the largest height they take (4000 + 830), so
  // every pixel drawn survives scrolling and ResetPageView.
  static constexpr int kLayerHeight = kPageHeight - kScrollMax;
  static constexpr int kBandHeight = 72;
  static constexpr int kBandStartX = pentara::kBandStartX;
  static constexpr int kWrapLimit = 700;  // the next glyph wraps when its x exceeds it

  explicit StaffPage(const QImage& builtinStaffPicture);

  PageState state;

  // Layer 0..3; layer 2 is an empty stand-in (see above).
  PixelLayer& Layer(int index) { return layers_[static_cast<size_t>(index)]; }
  const PixelLayer& Layer(int index) const { return layers_[static_cast<size_t>(index)]; }
  const QImage& VisibleImage() const { return layers_[3].Image(); }

  // Loads the staff picture into the drawing layers, clearing everything drawn.
  void PreparePageLayers(const QImage& staffPicture);
  void SetupScrollBar();

  // The scroll bar's value, 0 down to -830; the page is scrolled up by -value.
  int ScrollValue() const { return scrollValue_; }
  int ScrollOffset() const { return -scrollValue_; }
  // Top edge of the layer stack inside the frame (always the scroll value).
  int StackTop() const { return stackTop_; }
  // Assigns the scroll value, clamped into -830..0; runs ScrollPage when it changes.
  void SetScrollValue(int value);
  // Change handler of the scroll bar (user or program moved it).
  void ScrollPage(int value);
  void ResetPageView(Platform& platform);
  // Overflow test and scroll-follow; deletion runs only the scroll-follow part.
  void CheckPageAndScroll(bool overflowTest = true);
  void ScrollToLine(int rowTop);
  // Moves the cursor on by Advance for the next glyph, to the start of the next
  // band when it would pass x 700; DrawTop takes the band's top.
  void AdvanceCursor();

  // Pixel operations on both drawing layers (PageIndex, then PageIndex + 2);
  // bounds inclusive, column by column from the left, each column top-down.
  void StampGlyph(const QImage& buffer, int x, int y);
  void RestoreStaffLines(int x, int y, int w, int h);
  void ErasePageArea(int x, int y, int w, int h);

  // Called after pixels of the visible layer change, and after the scroll value changes.
  std::function<void()> onPixelsChanged;
  std::function<void(int)> onScrollChanged;
  void NotifyPixelsChanged() const { if (onPixelsChanged) onPixelsChanged(); }

 private:
  // Copies the clean page of layer 0 onto both drawing layers; with keepPaper the
  // paper pixels are skipped, so only the staff shows through.
  void CopyFromCleanPage(int x, int y, int w, int h, bool keepPaper);

  std::array<PixelLayer, 4> layers_;
  int scrollValue_ = 0;
  int stackTop_ = 0;
};

}  // namespace pentara
