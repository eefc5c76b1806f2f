// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page frame Pic1: shows the visible page layer with the layer stack's top
// edge at the scroll value, clipped to the frame, at the window's zoom.
#include <QPoint>
#include <QWidget>
#include <functional>

namespace pentara {

class StaffPage;

class PageView : public QWidget {
 public:
  PageView(const StaffPage& page, QWidget* parent);

  // Shows the page at this zoom; the frame takes the zoomed size of its logical
  // 729 x 257.
  void SetZoom(int percent);
  int ZoomPercent() const { return zoomPercent_; }
  // "Pagina intera": the frame as tall as a page (logical 729 x 950), showing the
  // whole page that holds the row at the scroll value, from its top edge.
  void SetWholePage(bool on);
  bool WholePage() const { return wholePage_; }
  // Frame row 0 shows this page row.
  int TopRow() const;

  // A left press on the frame, in page coordinates (page pixels, origin at the
  // page's top-left, whatever the zoom and the scroll value).
  std::function<void(QPoint pagePoint)> onPageClick;
  // The page point shown at a point of the frame.
  QPoint PagePointAt(QPoint framePoint) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const StaffPage& page_;
  void Resize();

  int zoomPercent_ = 100;
  bool wholePage_ = false;
};

}  // namespace pentara
