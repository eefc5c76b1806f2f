// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Scorciatoie da tastiera": a table of every keyboard shortcut of the window,
// read from its actions when the sheet opens, so that it always tells what the
// keys do now. Actions are grouped by their "shortcutGroup" property when they
// carry one, else by the menu that holds them.
#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class QMainWindow;
class QTableWidget;
class QWidget;

namespace pentara {

// The property an action may carry to name its group in the sheet.
inline constexpr const char* kShortcutGroupProperty = "shortcutGroup";

struct ShortcutRow {
  QString group;
  QString command;  // the action's text, without mnemonic marks
  QString keys;     // every shortcut of the action, as the user reads it
};

// Every action of the window with a shortcut, group by group: the groups in the
// order of the menu bar (actions outside the menus after), the actions of a
// group in the order of their menus.
std::vector<ShortcutRow> CollectShortcuts(const QMainWindow& window);

// The sheet's size: what its table needs to show every row and column whole,
// within room (the screen without its panels); the table scrolls the rest.
QSize SheetSize(QSize wanted, QSize room);

class ShortcutSheet : public QDialog {
 public:
  explicit ShortcutSheet(QMainWindow& window);

  // Fills the table again from the window's actions and sizes the sheet to it.
  void Refresh();
  // The size that shows the whole table without scrolling.
  QSize WantedSize() const;
  const QTableWidget& Table() const { return *table_; }

 private:
  QMainWindow& window_;
  QTableWidget* table_;
};

// Adds "Scorciatoie da tastiera" (F1) to the "Info" menu (or to the menu bar when
// there is none); it opens the sheet, a window beside the editor.
void AddShortcutSheet(QMainWindow& window);

}  // namespace pentara
