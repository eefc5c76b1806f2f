// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PageView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "render/StaffPage.h"
#include "window/FocusAreas.h"
#include "window/ZoomScale.h"

namespace pentara {

PageView::PageView(const StaffPage& page, QWidget* parent) : QWidget(parent), page_(page) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(StaffPage::kFrameWidth, StaffPage::kFrameHeight);
}

void PageView::SetZoom(int percent) {
  if (percent == zoomPercent_) return;
  zoomPercent_ = percent;
  Resize();
}

void PageView::SetWholePage(bool on) {
  if (on == wholePage_) return;
  wholePage_ = on;
  Resize();
}

void PageView::Resize() {
  const int rows = wholePage_ ? StaffPage::kPageRows : StaffPage::kFrameHeight;
  setFixedSize(ZoomScale(zoomPercent_).Zoomed(QSize(StaffPage::kFrameWidth, rows)));
  update();
}

int PageView::TopRow() const {
  if (!wholePage_) return -page_.StackTop();
  return PageLayers::PageTop(std::max(PageLayers::PageOfRow(-page_.StackTop()), 1));
}

QPoint PageView::PagePointAt(QPoint framePoint) const {
  // Page row r stands at frame row r - TopRow().
  return ZoomScale(zoomPercent_).Logical(framePoint) + QPoint(0, TopRow());
}

void PageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const ZoomScale zoom(zoomPercent_);
  const QRect area = event->rect();
  // Below the page (never reached inside the scroll range) the frame stays paper.
  painter.fillRect(area, Qt::white);
  const int top = -TopRow();
  // The page pixels behind the exposed area, page row r at frame row r + top (the
  // rows may come from two pages); each is drawn as a block of whole screen pixels
  // (smoothed only when shrinking, where single rows would vanish).
  const QRect logical = zoom.Logical(area);
  const QImage rows = page_.VisibleRows(logical.top() - top, logical.height());
  const QRect source = QRect(logical.left(), 0, logical.width(), logical.height()).intersected(rows.rect());
  if (!source.isEmpty()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, zoomPercent_ < 100);
    painter.drawImage(zoom.Zoomed(source.translated(0, logical.top())), rows, source);
  }
  // Thin frame border, as on the other picture boxes: one logical pixel.
  const int b = zoom.Zoomed(1);
  const QColor border = palette().color(QPalette::Mid);
  painter.fillRect(0, 0, width(), b, border);
  painter.fillRect(0, height() - b, width(), b, border);
  painter.fillRect(0, 0, b, height(), border);
  painter.fillRect(width() - b, 0, b, height(), border);
  painter.setClipping(false);
  DrawFocusFrame(painter, *this);
}

void PageView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onPageClick) {
    event->accept();
    onPageClick(PagePointAt(event->position().toPoint()));
    return;
  }
  QWidget::mousePressEvent(event);
}

}  // namespace pentara
