// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages of the score, stacked one below the other: page p (from 1) holds the
// page rows (p - 1) * 950 to p * 950 - 1. Layer 0 is one clean staff picture that
// every page reads; layers 1 and 3 are a pair of pictures of each page.
//
// A page's pair of pictures is made only when one of its pixels is first read,
// shown, or written on its own (the play marker). Until then the stamping and
// erasing on that page are kept in order and replayed onto a fresh copy of the
// staff picture when the page is made. These operations read only the glyph and
// layer 0, never layers 1 or 3, so the replay gives exactly the pixels that
// drawing at once would have given. Opening a long score therefore draws only the
// page that is looked at, and memory grows with the pages that are looked at.
#include <QImage>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "render/PixelLayer.h"

namespace pentara {

class PageLayers {
 public:
  static constexpr int kWidth = 729;     // the frame shows 729 of the 738 columns
  static constexpr int kPageRows = 950;  // height of the staff picture

  // Draws what every clean page carries over the staff picture (clefs, key and
  // time signatures); `firstPage` is set for page 1.
  using Decoration = std::function<void(QImage& picture, bool firstPage)>;

  explicit PageLayers(const QImage& builtinStaffPicture);

  // The clean pages become the staff picture with this decoration; pages already
  // made keep their pixels.
  void SetDecoration(Decoration decoration);

  // One fresh page of the staff picture; everything drawn is gone.
  void Reset(const QImage& staffPicture);
  // The same with the staff picture of the last Reset.
  void Clear();
  int PageCount() const { return static_cast<int>(pages_.size()); }
  // Adds fresh pages up to count.
  void EnsurePages(int count);
  // Makes the pictures of every page now (they are otherwise made when first needed).
  void MakeAllPages() const;
  // Drops the pages after count (never the first).
  void RemovePagesAfter(int count);

  // The page (from 1) that holds page row y; 0 above the first.
  static int PageOfRow(int y) { return y < 0 ? 0 : y / kPageRows + 1; }
  static int PageTop(int page) { return (page - 1) * kPageRows; }

  // Layer 0 at any page: the clean staff picture; -1 outside the pages.
  int CleanPoint(int x, int y) const;
  // Layer 1 or 3; -1 outside the pages. Makes the page.
  int Point(int layer, int x, int y) const;
  // One pixel of layer 1 or 3 alone; outside the pages or for -1 nothing changes.
  void PSet(int layer, int x, int y, int color);

  // Both drawing layers, layer 1 first: the glyph's (w + 1) x (h + 1) pixels with
  // the column and row past it reading -1 (left unchanged); and layer 0's pixels of
  // a rectangle, bounds included, without the paper ones when keepPaper is set.
  void StampGlyph(const QImage& glyphRgb32, int x, int y);
  void CopyFromCleanPage(int x, int y, int w, int h, bool keepPaper, int paperColor);
  // Marks drawn over what is there: the picture's non-white pixels only, or a
  // solid w x h rectangle; and the clean page put back under a picture's
  // non-white pixels (the erasure of such a mark).
  void InkPicture(const QImage& pictureRgb32, int x, int y);
  void FillRect(int x, int y, int w, int h, int color);
  void WipePicture(const QImage& pictureRgb32, int x, int y);

  // Layer 0, 1 or 3 of a page as a picture; layers 1 and 3 make the page.
  const QImage& PageImage(int layer, int page) const;
  // The same pixels, without keeping the page made when it was not (printing and
  // exporting every page of a long score do not hold them all at once).
  QImage PageCopy(int layer, int page) const;
  // The staff picture with the page number after its "Pag." label.
  QImage FreshPage(int page) const;
  // How many pages hold their pictures now.
  int MadePageCount() const;

 private:
  struct DrawOp {
    enum class Kind : uint8_t { Stamp, Restore, Erase, Ink, Fill, Wipe };
    Kind kind;
    int x, y, w, h;
    int paper;
    QImage glyph;  // Stamp only; shares the glyph buffer's pixels
  };
  struct Page {
    std::vector<DrawOp> pending;                      // until the page is made
    std::unique_ptr<std::array<PixelLayer, 2>> made;  // layers 1 and 3
  };

  void Draw(const DrawOp& op);
  // Draws op onto the two pictures of page (the same one twice for a copy).
  void Apply(const DrawOp& op, int page, PixelLayer& first, PixelLayer& second) const;
  std::array<PixelLayer, 2>& Made(int page) const;
  static size_t Slot(int layer) { return layer == 1 ? 0 : 1; }

  // The decorated clean pages and staff pictures; the staff pictures alone.
  void Rebuild();
  void RebuildStaff();
  QImage Decorated(const QImage& picture, bool firstPage) const;
  const PixelLayer& Clean(int page) const { return page == 1 ? cleanFirst_ : clean_; }

  QImage builtin_;       // the built-in staff picture at kWidth x kPageRows, RGB32
  QImage plain_;         // the staff picture of the drawing layers, undecorated
  qint64 plainKey_ = 0;  // the cache key of the picture plain_ was made from
  bool plainIsBuiltin_ = false;
  Decoration decoration_;
  PixelLayer clean_;       // layer 0 of pages 2 on
  PixelLayer cleanFirst_;  // layer 0 of page 1
  QImage staff_;           // the staff picture at kWidth x kPageRows, RGB32, decorated (pages 2 on)
  QImage staffFirst_;      // the same for page 1
  mutable std::vector<Page> pages_;
};

// One layer of the page stack as the drawing code sees it: pixels addressed by
// page coordinates across every page. Layer 0 reads the clean staff picture and
// is never drawn on; layer 2 is never drawn on or read and stays empty.
class PageLayer {
 public:
  PageLayer(PageLayers& pages, int index) : pages_(&pages), index_(index) {}

  int Point(int x, int y) const {
    if (index_ == 0) return pages_->CleanPoint(x, y);
    if (index_ == 2) return -1;
    return pages_->Point(index_, x, y);
  }
  void PSet(int x, int y, int color) {
    if (index_ == 1 || index_ == 3) pages_->PSet(index_, x, y, color);
  }
  int Width() const { return index_ == 2 ? 0 : PageLayers::kWidth; }
  int Height() const { return index_ == 2 ? 0 : pages_->PageCount() * PageLayers::kPageRows; }
  // This layer of one page (from 1).
  const QImage& PageImage(int page) const { return pages_->PageImage(index_, page); }

 private:
  PageLayers* pages_;
  int index_;
};

}  // namespace pentara
