// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PageScrolling.h"

#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWidget>

#include "render/StaffPage.h"

namespace pentara {

// Keeps a scroll bar's range in step with the page and binds the paging keys; the range runs from
// 0 to the negated ScrollMax().
void SyncScrollRange(QScrollBar& bar, const StaffPage& page) {
  const int bottom = -page.ScrollMax();
  if (bar.maximum() == bottom && bar.minimum() == 0) return;
  // A smaller range can clamp the bar's value, which would emit valueChanged.
  const QSignalBlocker block(&bar);
  bar.setRange(0, bottom);
}

// The shortcuts belong to the window but refer to `page`, which must outlive them.
void InstallPageKeys(QWidget& window, StaffPage& page) {
  const auto bind = [&window, &page](Qt::Key key, int direction) {
    auto* shortcut = new QShortcut(QKeySequence(key), &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, [&page, direction] { page.ScrollByPage(direction); });
  };
  bind(Qt::Key_PageDown, +1);
  bind(Qt::Key_PageUp, -1);
}

}  // namespace pentara
