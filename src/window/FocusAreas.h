// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window by keyboard alone: F6 (Shift+F6 back) moves between three areas,
// the page, the piano and the controls (the value selectors and the buttons);
// Tab, Shift+Tab and the arrows move within the piano and the controls, and
// Space or Enter press the focused key, selector or button. On the page every
// score-editing key keeps its meaning (Space plays and stops).
#include <QObject>
#include <QWidget>
#include <vector>

class QKeyEvent;
class QMainWindow;
class QPainter;

namespace pentara {

class FocusAreas : public QObject {
 public:
  FocusAreas(QMainWindow& window, QWidget* page);

  // The areas in F6 order, each its controls in Tab order.
  const std::vector<std::vector<QWidget*>>& Areas() const { return areas_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The area and place of the focused widget, or -1.
  int AreaOf(const QWidget* widget, int* place) const;
  void MoveToArea(int area);
  bool Handle(QKeyEvent* key, bool press);

  QMainWindow& window_;
  std::vector<std::vector<QWidget*>> areas_;
  std::vector<int> lastPlace_;
};

// The dotted focus frame a painted control draws inside its border.
void DrawFocusFrame(QPainter& painter, const QWidget& widget);

}  // namespace pentara
