#include "ui/PageView.h"

#include <QPaintEvent>
#include <QPainter>

#include "render/StaffPage.h"

namespace pentara {

PageView::PageView(const StaffPage& page, QWidget* parent) : QWidget(parent), page_(page) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(StaffPage::kFrameWidth, StaffPage::kFrameHeight);
}

void PageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  // Below the page (never reached inside the scroll range) the frame stays paper.
  painter.fillRect(area, Qt::white);
  const int top = page_.StackTop();
  // Page row r stands at frame row r + top; the rows may come from two pages.
  const QImage rows = page_.VisibleRows(area.top() - top, area.height());
  painter.drawImage(QPoint(0, area.top()), rows);
  // Thin frame border, as on the other picture boxes.
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace pentara
