// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/PageLayers.h"

#include <algorithm>

#include "render/PageNumber.h"

namespace pentara {

namespace {

// Keeps the pages of a score and puts off making their pixels until something needs them. Drawing
// calls become operations: Draw applies one at once to each made page it reaches and queues it on
// the others, and Made later builds the page from a fresh staff copy and replays its queue. The
// decorated clean pages are the source for erasing, restoring and wiping. A new decoration changes
// the clean and staff pictures, while pages already made keep their pixels.
QImage PagePicture(const QImage& picture) {
  PixelLayer layer;
  layer.Reset(PageLayers::kWidth, PageLayers::kPageRows);
  layer.LoadPicture(picture);
  return layer.Image();
}

}  // namespace

PageLayers::PageLayers(const QImage& builtinStaffPicture) {
  // Must be set before Rebuild, which decorates this picture into the clean pages.
  builtin_ = PagePicture(builtinStaffPicture);
  Rebuild();
  pages_.resize(1);
}

void PageLayers::Reset(const QImage& staffPicture) {
  // The same picture again (every redraw) keeps the decorated pages already made from it.
  if (staffPicture.isNull() || staffPicture.cacheKey() != plainKey_) {
    plainKey_ = staffPicture.cacheKey();
    plain_ = PagePicture(staffPicture);
    // Compares pixels, not keys, so a separately loaded picture equal to the built-in one counts
    // as the same.
    plainIsBuiltin_ = plain_ == builtin_;
    RebuildStaff();
  }
  // Emptied first because resizing alone would keep page 1 with its pixels and its queue.
  pages_.clear();
  pages_.resize(1);
}

void PageLayers::Clear() {
  pages_.clear();
  pages_.resize(1);
}

void PageLayers::SetDecoration(Decoration decoration) {
  decoration_ = std::move(decoration);
  Rebuild();
}

QImage PageLayers::Decorated(const QImage& picture, bool firstPage) const {
  if (picture.isNull() || !decoration_) return picture;
  // A deep copy, so that the decoration paints on its own pixels and the plain picture can be
  // decorated again later.
  QImage copy = picture.copy();
  decoration_(copy, firstPage);
  return copy;
}

void PageLayers::Rebuild() {
  // The clean pages come before RebuildStaff, which may take their images as the staff pictures.
  clean_.Adopt(Decorated(builtin_, false));
  cleanFirst_.Adopt(Decorated(builtin_, true));
  RebuildStaff();
}

void PageLayers::RebuildStaff() {
  auto decorated = [this](const QImage& picture, bool firstPage) { return Decorated(picture, firstPage); };
  if (plainIsBuiltin_) {
    // The data folder's staff picture is the built-in one (as shipped): one decoration serves both.
    staff_ = clean_.Image();
    staffFirst_ = cleanFirst_.Image();
  } else {
    staff_ = decorated(plain_, false);
    staffFirst_ = decorated(plain_, true);
  }
}

void PageLayers::EnsurePages(int count) {
  if (count > PageCount()) pages_.resize(static_cast<size_t>(count));
}

void PageLayers::RemovePagesAfter(int count) {
  // A count below 1 is ignored, so page 1 cannot be removed here.
  if (count >= 1 && count < PageCount()) pages_.resize(static_cast<size_t>(count));
}

int PageLayers::CleanPoint(int x, int y) const {
  const int page = PageOfRow(y);
  if (page < 1 || page > PageCount()) return -1;
  return Clean(page).Point(x, y - PageTop(page));
}

int PageLayers::Point(int layer, int x, int y) const {
  const int page = PageOfRow(y);
  if (page < 1 || page > PageCount() || x < 0 || x >= kWidth) return -1;
  // Even a read makes the page, since queued operations must be replayed before its pixels are
  // right.
  return Made(page)[Slot(layer)].Point(x, y - PageTop(page));
}

void PageLayers::PSet(int layer, int x, int y, int color) {
  const int page = PageOfRow(y);
  // A negative colour draws nothing, so the -1 that Point gives off the pages can be passed on
  // without harm.
  if (color < 0 || page < 1 || page > PageCount() || x < 0 || x >= kWidth) return;
  Made(page)[Slot(layer)].PSet(x, y - PageTop(page), color);
}

void PageLayers::StampGlyph(const QImage& glyphRgb32, int x, int y) {
  Draw({DrawOp::Kind::Stamp, x, y, glyphRgb32.width(), glyphRgb32.height(), 0, glyphRgb32});
}

void PageLayers::CopyFromCleanPage(int x, int y, int w, int h, bool keepPaper, int paperColor) {
  Draw({keepPaper ? DrawOp::Kind::Restore : DrawOp::Kind::Erase, x, y, w, h, paperColor, QImage()});
}

void PageLayers::InkPicture(const QImage& pictureRgb32, int x, int y) {
  Draw({DrawOp::Kind::Ink, x, y, pictureRgb32.width(), pictureRgb32.height(), 0, pictureRgb32});
}

void PageLayers::FillRect(int x, int y, int w, int h, int color) {
  if (w <= 0 || h <= 0) return;
  Draw({DrawOp::Kind::Fill, x, y, w, h, color, QImage()});
}

void PageLayers::WipePicture(const QImage& pictureRgb32, int x, int y) {
  Draw({DrawOp::Kind::Wipe, x, y, pictureRgb32.width(), pictureRgb32.height(), 0, pictureRgb32});
}

// Each page the operation's rows reach takes it: at once when the page is made,
// otherwise in its list for later.
void PageLayers::Draw(const DrawOp& op) {
  // The last row tested is y + h, one past the height, because Erase and Restore copy that extra
  // row too. Rows above page 1 or below the last page are cut off, and no page is added.
  const int first = std::max(PageOfRow(op.y), 1);
  const int last = std::min(PageOfRow(op.y + op.h), PageCount());
  for (int page = first; page <= last; ++page) {
    Page& p = pages_[static_cast<size_t>(page - 1)];
    if (p.made) {
      Apply(op, page, (*p.made)[0], (*p.made)[1]);
    } else {
      // Kept in call order, since a later operation may cover or wipe an earlier one.
      p.pending.push_back(op);
    }
  }
}

void PageLayers::Apply(const DrawOp& op, int page, PixelLayer& first, PixelLayer& second) const {
  // The operation's top counted from this page's top; it is negative when the operation starts on
  // the page before.
  const int top = op.y - PageTop(page);
  const PixelLayer& clean = Clean(page);
  if (op.kind == DrawOp::Kind::Fill) {
    for (int i = 0; i < op.w; ++i) {
      for (int j = 0; j < op.h; ++j) {
        first.PSet(op.x + i, top + j, op.paper);
        second.PSet(op.x + i, top + j, op.paper);
      }
    }
    return;
  }
  if (op.kind == DrawOp::Kind::Ink || op.kind == DrawOp::Kind::Wipe) {
    const QRgb* bits = reinterpret_cast<const QRgb*>(op.glyph.constBits());
    // The picture is read as 32-bit pixels, so it must come in such a format. The stride is in
    // pixels, not bytes: 40 bytes a line give 10.
    const qsizetype stride = op.glyph.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const bool wipe = op.kind == DrawOp::Kind::Wipe;
    for (int i = 0; i < op.w; ++i) {
      for (int j = 0; j < op.h; ++j) {
        const int ink = static_cast<int>(bits[j * stride + i] & 0xFFFFFFu);
        // White counts as empty in Ink and Wipe pictures, and what lies under it stays.
        if (ink == 0xFFFFFF) continue;
        // Wipe uses the picture as a stencil: where it has ink, the clean page's pixel comes back,
        // and other drawing on those pixels goes too.
        const int color = wipe ? clean.Point(op.x + i, top + j) : ink;
        first.PSet(op.x + i, top + j, color);
        second.PSet(op.x + i, top + j, color);
      }
    }
    return;
  }
  if (op.kind == DrawOp::Kind::Stamp) {
    const QRgb* bits = reinterpret_cast<const QRgb*>(op.glyph.constBits());
    const qsizetype stride = op.glyph.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    // The column and the row past the picture read -1: left as they are.
    for (int i = 0; i < op.w; ++i) {
      for (int j = 0; j < op.h; ++j) {
        // Unlike Ink, a stamp has no test for white, so its whole rectangle is written, background
        // included.
        const int color = static_cast<int>(bits[j * stride + i] & 0xFFFFFFu);
        first.PSet(op.x + i, top + j, color);
        second.PSet(op.x + i, top + j, color);
      }
    }
    return;
  }
  const bool keepPaper = op.kind == DrawOp::Kind::Restore;
  // Both bounds are inclusive: a width of 11 copies 12 columns.
  for (int i = 0; i <= op.w; ++i) {
    for (int j = 0; j <= op.h; ++j) {
      const int color = clean.Point(op.x + i, top + j);
      // Restore leaves the page alone where the clean page shows paper, so the staff lines come
      // back without wiping the glyph between them.
      if (keepPaper && color == op.paper) continue;
      first.PSet(op.x + i, top + j, color);
      second.PSet(op.x + i, top + j, color);
    }
  }
}

void PageLayers::MakeAllPages() const {
  for (int page = 1; page <= PageCount(); ++page) Made(page);
}

std::array<PixelLayer, 2>& PageLayers::Made(int page) const {
  Page& p = pages_[static_cast<size_t>(page - 1)];
  if (!p.made) {
    // Both layers start on the same fresh copy; the first pixel written to either
    // gives it its own.
    const QImage fresh = FreshPage(page);
    auto layers = std::make_unique<std::array<PixelLayer, 2>>();
    for (PixelLayer& layer : *layers) layer.Adopt(fresh);
    // Apply gets the new layers directly and does not go through Made, so the page can stay unmade
    // until its replay is done.
    for (const DrawOp& op : p.pending) Apply(op, page, (*layers)[0], (*layers)[1]);
    // Emptied once replayed; from here on Draw writes straight to the layers.
    p.pending.clear();
    p.pending.shrink_to_fit();
    p.made = std::move(layers);
  }
  return *p.made;
}

const QImage& PageLayers::PageImage(int layer, int page) const {
  // Layer 0 is the clean page itself and has no copy per page, so asking for it makes nothing.
  if (layer == 0) return Clean(page).Image();
  return Made(page)[Slot(layer)].Image();
}

QImage PageLayers::PageCopy(int layer, int page) const {
  if (layer == 0) return Clean(page).Image();
  const Page& p = pages_[static_cast<size_t>(page - 1)];
  // Unlike PageImage, this leaves an unmade page unmade and its queue in place.
  if (p.made) return (*p.made)[Slot(layer)].Image();
  // Layers 1 and 3 of a page that was never made are alike: nothing but the
  // replayed drawing is on them.
  PixelLayer copy;
  copy.Adopt(FreshPage(page));
  // One layer can stand for both because operations read only the clean page and their own
  // picture, never the layers they write; each pixel is just set twice to the same colour.
  for (const DrawOp& op : p.pending) Apply(op, page, copy, copy);
  return copy.Image();
}

QImage PageLayers::FreshPage(int page) const {
  const QImage& staff = page == 1 ? staffFirst_ : staff_;
  // Copied because the page number is drawn into it, and the staff picture is shared by other
  // pages. Without a staff picture the clean page takes its place.
  QImage fresh = staff.isNull() ? Clean(page).Image().copy() : staff.copy();
  DrawPageNumber(fresh, page);
  return fresh;
}

int PageLayers::MadePageCount() const {
  return static_cast<int>(std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.made != nullptr; }));
}

}  // namespace pentara
