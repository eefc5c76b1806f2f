// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/FocusAreas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "window/MainWindow.h"
#include "window/PianoLayout.h"

namespace pentara {

namespace {

// Moves the keyboard focus between and within three groups of widgets, kept in areas_ as page,
// piano and controls. The constructor collects them by name from the finished window and installs
// an application-wide filter. Each key goes through Handle, which finds the area and place of the
// focused widget and then moves the focus, activates the widget or declines the key. lastPlace_
// runs parallel to areas_ and remembers where to return in each.
constexpr int kPage = 0;
const char* const kShowFocusProperty = "pentaraShowFocus";

bool IsActivateKey(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

void Activate(QWidget* widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->click();
  } else if (auto* box = dynamic_cast<ClickBox*>(widget); box && box->onClick) {
    box->onClick();
  }
}

}  // namespace

FocusAreas::FocusAreas(QMainWindow& window, QWidget* page) : QObject(&window), window_(window) {
  areas_.push_back({page});
  std::vector<QWidget*> piano;
  // Counting by key number puts the boxes in rising key order, whatever the order of the PianoKeys
  // table.
  for (int key = 1; key <= 36; ++key) {
    for (const PianoKey& k : PianoKeys) {
      if (k.key != key) continue;
      if (auto* box = window.findChild<ClickBox*>(QString::fromLatin1(k.name))) piano.push_back(box);
    }
  }
  areas_.push_back(piano);
  std::vector<QWidget*> controls;
  for (const char* form : {"Picture46(%1)", "Picture37(%1)"}) {
    for (int i = 0; i < 5; ++i) {
      if (auto* box = window.findChild<ClickBox*>(QString::fromLatin1(form).arg(i))) controls.push_back(box);
    }
  }
  for (QAbstractButton* button : window.centralWidget()->findChildren<QAbstractButton*>()) {
    // The window is not shown yet, so isVisible would be false for all buttons; isHidden singles
    // out those hidden explicitly.
    if (!button->isHidden()) controls.push_back(button);
  }
  areas_.push_back(controls);
  lastPlace_.assign(areas_.size(), 0);
  // Index 7 is the eighth box, which is key 8 as long as no box is missing.
  lastPlace_[1] = 7;  // middle C
  // A click does not take the focus from the page, so that Space still plays
  // after a key or a selector was clicked.
  for (size_t a = 1; a < areas_.size(); ++a) {
    // This replaces the NoFocus policy that EditShell gives push buttons, so it has to run after
    // that.
    for (QWidget* w : areas_[a]) w->setFocusPolicy(Qt::TabFocus);
  }
  if (page) page->setFocusPolicy(Qt::StrongFocus);
  if (page) page->setFocus(Qt::OtherFocusReason);
  // Qt runs the filter installed last first, so keys taken here do not reach filters installed
  // earlier.
  qApp->installEventFilter(this);
}

// Writes the place only when the widget is found; otherwise it stays as the caller set it.
int FocusAreas::AreaOf(const QWidget* widget, int* place) const {
  for (size_t a = 0; a < areas_.size(); ++a) {
    const auto it = std::find(areas_[a].begin(), areas_[a].end(), widget);
    if (it != areas_[a].end()) {
      *place = static_cast<int>(it - areas_[a].begin());
      return static_cast<int>(a);
    }
  }
  return -1;
}

void FocusAreas::MoveToArea(int area) {
  const auto& widgets = areas_[static_cast<size_t>(area)];
  if (widgets.empty()) return;
  // A remembered place can lie beyond a shorter list: place 7 among 5 widgets becomes 4.
  const int place = std::clamp(lastPlace_[static_cast<size_t>(area)], 0, static_cast<int>(widgets.size()) - 1);
  QWidget* target = widgets[static_cast<size_t>(place)];
  target->setProperty(kShowFocusProperty, true);  // reached by keyboard: the frame shows
  target->setFocus(Qt::OtherFocusReason);
  target->update();
}

// Called twice for a key, first for the shortcut override and then for the press. Both calls must
// give the same answer, but only the press may move the focus or activate something.
bool FocusAreas::Handle(QKeyEvent* key, bool press) {
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  int place = 0;
  const int area = AreaOf(QApplication::focusWidget(), &place);
  const int count = static_cast<int>(areas_.size());
  const bool back = key->modifiers() & Qt::ShiftModifier;
  if (key->key() == Qt::Key_F6) {
    // With three areas, going forward from the controls gives (2 + 1) % 3 = 0, the page; going
    // back from the page gives (0 + 2) % 3 = 2. If the focus is outside the areas, F6 leads to the
    // page.
    if (press) MoveToArea(area < 0 ? kPage : (area + (back ? count - 1 : 1)) % count);
    return true;
  }
  if (area < 0) return false;
  lastPlace_[static_cast<size_t>(area)] = place;
  if (area == kPage) return false;  // the editing keys
  const auto& widgets = areas_[static_cast<size_t>(area)];
  const int size = static_cast<int>(widgets.size());
  int step = 0;
  switch (key->key()) {
    case Qt::Key_Tab:
      step = 1;
      break;
    case Qt::Key_Backtab:
      step = -1;
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      // Arrows with Shift are declined and stay available to the editing keys.
      if (back) return false;
      step = 1;
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      if (back) return false;
      step = -1;
      break;
    default:
      if (IsActivateKey(key->key()) && !back) {
        if (press && !key->isAutoRepeat()) Activate(widgets[static_cast<size_t>(place)]);
        return true;
      }
      return false;
  }
  if (press) {
    // Adding the size keeps the sum from going negative: place 0, step -1 and size 36 give 35, the
    // last widget.
    const int next = (place + step + size) % size;
    lastPlace_[static_cast<size_t>(area)] = next;
    widgets[static_cast<size_t>(next)]->setFocus(Qt::TabFocusReason);
  }
  return true;
}

bool FocusAreas::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != &window_) return false;
  if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const bool press = event->type() == QEvent::KeyPress;
  if (!Handle(key, press)) return false;
  // Accepting the override makes Qt deliver the key as a press instead of triggering a shortcut.
  if (!press) key->accept();
  return true;
}

void DrawFocusFrame(QPainter& painter, const QWidget& widget) {
  // The page has the focus from the start: its frame shows once the keyboard
  // moved there, so that a mouse user sees the page as before.
  if (!widget.hasFocus()) return;
  // Of the widgets in the areas only the page has StrongFocus, so keys, selectors and buttons skip
  // this test.
  if (widget.focusPolicy() == Qt::StrongFocus && !widget.property(kShowFocusProperty).toBool()) return;
  painter.save();
  QPen pen(widget.palette().color(QPalette::Highlight));
  pen.setWidth(2);
  pen.setStyle(Qt::DotLine);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(widget.rect().adjusted(2, 2, -3, -3));
  painter.restore();
}

}  // namespace pentara
