// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ShortcutSheet.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "window/ShortcutSheetKeys.h"

namespace pentara {

namespace {

// Shows the window's keyboard shortcuts in a table gathered from its live actions, so no separate
// list has to be kept. CollectShortcuts walks the menus first and then the window's other actions;
// Refresh puts the result in the table and fits the sheet to it. AddShortcutSheet adds the item
// that makes the sheet on first use and reuses it later. PlainText sets doubled ampersands aside
// while it drops the mnemonic marks, so "A && &B" becomes "A & B".
QString PlainText(const QAction& action) {
  QString text = action.text();
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text;
}

QString Keys(const QAction& action) {
  QStringList keys;
  for (const QKeySequence& key : action.shortcuts()) keys << ShortcutKeyText(key);
  return keys.join(QStringLiteral(", "));
}

// Actions in submenus are listed under the group passed in, the top menu's title. The seen list is
// shared between calls, so an action met in a menu is not listed again when the window's children
// are walked.
void CollectActions(const QList<QAction*>& actions, const QString& group, std::vector<const QAction*>& seen,
                    std::vector<ShortcutRow>& rows) {
  for (const QAction* action : actions) {
    if (const QMenu* submenu = action->menu()) {
      CollectActions(submenu->actions(), group, seen, rows);
      continue;
    }
    if (std::find(seen.begin(), seen.end(), action) != seen.end()) continue;
    seen.push_back(action);
    if (action->shortcuts().isEmpty()) continue;
    const QVariant own = action->property(kShortcutGroupProperty);
    // An action can name its own group through this property, which wins over the menu's title.
    rows.push_back({own.isValid() ? own.toString() : group, PlainText(*action), Keys(*action)});
  }
}

}  // namespace

// Width and height are capped separately: 500 x 900 in a room of 1264 x 672 gives 500 x 672.
QSize SheetSize(QSize wanted, QSize room) { return wanted.boundedTo(room); }

std::vector<ShortcutRow> CollectShortcuts(const QMainWindow& window) {
  std::vector<ShortcutRow> rows;
  std::vector<const QAction*> seen;
  if (const QMenuBar* bar = window.menuBar()) {
    for (const QAction* top : bar->actions()) {
      // An item placed straight on the bar is passed over here; if it belongs to the window, the
      // walk below picks it up.
      if (top->menu()) CollectActions(top->menu()->actions(), PlainText(*top), seen, rows);
    }
  }
  // Actions of the window outside the menus: keys that work without a menu item.
  CollectActions(window.findChildren<QAction*>(), QCoreApplication::translate("ShortcutSheet", "Finestra"), seen, rows);
  // Rows of one group together, the groups in the order they first appear.
  std::vector<QString> order;
  for (const ShortcutRow& row : rows) {
    if (std::find(order.begin(), order.end(), row.group) == order.end()) order.push_back(row.group);
  }
  // A group of its own can scatter rows, so groups met as A, B, A become A, A, B. The sort must be
  // stable to keep the found order within a group.
  std::stable_sort(rows.begin(), rows.end(), [&order](const ShortcutRow& a, const ShortcutRow& b) {
    return std::find(order.begin(), order.end(), a.group) < std::find(order.begin(), order.end(), b.group);
  });
  return rows;
}

// The window is the parent, so it frees the sheet and can find it again by object name. Refresh
// comes last because measuring the sheet needs the finished layout.
ShortcutSheet::ShortcutSheet(QMainWindow& window) : QDialog(&window), window_(window), table_(new QTableWidget(this)) {
  setObjectName(QStringLiteral("ShortcutSheet"));
  setWindowTitle(QCoreApplication::translate("ShortcutSheet", "Scorciatoie da tastiera"));
  table_->setObjectName(QStringLiteral("shortcutTable"));
  table_->setColumnCount(3);
  table_->setHorizontalHeaderLabels({QCoreApplication::translate("ShortcutSheet", "Gruppo"),
                                     QCoreApplication::translate("ShortcutSheet", "Comando"),
                                     QCoreApplication::translate("ShortcutSheet", "Tasti")});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setFocusPolicy(Qt::NoFocus);
  table_->horizontalHeader()->setStretchLastSection(true);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* close =
      buttons->addButton(QCoreApplication::translate("ShortcutSheet", "Chiudi"), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("closeSheet"));
  // Closing only hides the sheet, which lets the menu item show the same one again.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  Refresh();
}

// Adds up the size at which no row or column is cut off. Room for a vertical scroll bar is
// included, so one that appears when the height is capped does not cover the last column.
QSize ShortcutSheet::WantedSize() const {
  int width = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < table_->columnCount(); ++c) width += table_->columnWidth(c);
  int height = 2 * table_->frameWidth() + table_->horizontalHeader()->sizeHint().height();
  for (int r = 0; r < table_->rowCount(); ++r) height += table_->rowHeight(r);
  const QMargins margins = layout()->contentsMargins();
  // Item 1 is the button row, because the constructor adds it after the table.
  const QSize buttons = layout()->itemAt(1)->sizeHint();
  return {std::max(width, buttons.width()) + margins.left() + margins.right(),
          height + layout()->spacing() + buttons.height() + margins.top() + margins.bottom()};
}

// Can be run again and again: setItem deletes the item it replaces, and a smaller row count drops
// the surplus rows.
void ShortcutSheet::Refresh() {
  const std::vector<ShortcutRow> rows = CollectShortcuts(window_);
  table_->setRowCount(static_cast<int>(rows.size()));
  QString lastGroup;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const ShortcutRow& row = rows[static_cast<size_t>(i)];
    // The group is named on its first row only.
    table_->setItem(i, 0, new QTableWidgetItem(row.group == lastGroup ? QString() : row.group));
    table_->setItem(i, 1, new QTableWidgetItem(row.command));
    table_->setItem(i, 2, new QTableWidgetItem(row.keys));
    lastGroup = row.group;
  }
  // Columns and rows are fitted to their contents first, since WantedSize adds up their actual
  // sizes.
  table_->resizeColumnsToContents();
  table_->resizeRowsToContents();
  const QScreen* screen = window_.screen();
  // The sheet's own title bar and frame stay on the screen too.
  const QSize frame(16, 48);
  const QSize room = (screen ? screen->availableSize() : QSize(1280, 720)) - frame;
  resize(SheetSize(WantedSize(), room));
}

void AddShortcutSheet(QMainWindow& window) {
  QMenu* info = window.menuBar()->findChild<QMenu*>(QStringLiteral("nAout"));
  auto* action = new QAction(QCoreApplication::translate("ShortcutSheet", "Scorciatoie da tastiera"), &window);
  action->setObjectName(QStringLiteral("nShortcuts"));
  // Keeps Qt's default window context, so this is a live shortcut and not just a label beside the
  // item.
  action->setShortcut(QKeySequence(Qt::Key_F1));
  if (info) {
    info->addAction(action);
  } else {
    window.menuBar()->addAction(action);
  }
  QObject::connect(action, &QAction::triggered, &window, [&window] {
    // Gives null when the window has no such sheet yet, and one is then made.
    auto* sheet = dynamic_cast<ShortcutSheet*>(
        window.findChild<QDialog*>(QStringLiteral("ShortcutSheet"), Qt::FindDirectChildrenOnly));
    if (!sheet) sheet = new ShortcutSheet(window);
    // A reused sheet still holds the rows of its last showing, so they are gathered again.
    sheet->Refresh();
    sheet->show();
    // An open sheet may lie behind another window, and show() alone would leave it there.
    sheet->raise();
    sheet->activateWindow();
  });
}

}  // namespace pentara
