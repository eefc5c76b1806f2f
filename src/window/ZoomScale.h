// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One zoom factor, in percent, and the mapping between logical pixels (the
// window's designed layout, the page's own pixels) and the pixels on screen.
// A logical pixel p covers the screen pixels from Zoomed(p) up to, not
// including, Zoomed(p + 1); Logical is the exact inverse of that covering, so a
// click always lands on the logical pixel drawn under it.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace pentara {

class ZoomScale {
 public:
  constexpr explicit ZoomScale(int percent = 100) : percent_(percent > 0 ? percent : 100) {}

  constexpr int Percent() const { return percent_; }
  constexpr double Factor() const { return percent_ / 100.0; }

  // round(v * percent / 100), halves rounded up.
  constexpr int Zoomed(int v) const { return FloorDiv(2 * v * percent_ + 100, 200); }
  // The largest logical p with Zoomed(p) <= z.
  constexpr int Logical(int z) const { return FloorDiv(200 * z + 99, 2 * percent_); }

  constexpr QPoint Zoomed(QPoint p) const { return {Zoomed(p.x()), Zoomed(p.y())}; }
  constexpr QPoint Logical(QPoint p) const { return {Logical(p.x()), Logical(p.y())}; }
  // Both edges are zoomed, so rects that share an edge at 100 % still share it.
  constexpr QRect Zoomed(const QRect& r) const {
    const QPoint topLeft = Zoomed(r.topLeft());
    return {topLeft, QPoint(Zoomed(r.x() + r.width()) - 1, Zoomed(r.y() + r.height()) - 1)};
  }
  // The logical pixels the screen rect shows any part of.
  constexpr QRect Logical(const QRect& r) const { return {Logical(r.topLeft()), Logical(r.bottomRight())}; }
  constexpr QSize Zoomed(QSize s) const { return Zoomed(QRect(QPoint(0, 0), s)).size(); }

  friend constexpr bool operator==(ZoomScale a, ZoomScale b) { return a.percent_ == b.percent_; }

 private:
  static constexpr int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

  int percent_;
};

}  // namespace pentara
