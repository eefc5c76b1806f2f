// SPDX-License-Identifier: GPL-3.0-or-later
// The F1 sheet against the keys that really act: every key of the keyboard map
// is on it once, keys that enter nothing are not, and it fits a small screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QKeySequence>
#include <QScrollBar>
#include <QTableWidget>

#include "edit/KeyboardMap.h"
#include "support/WindowFixture.h"
#include "window/ShortcutSheet.h"
#include "window/ShortcutSheetKeys.h"
#include "window/TypingShortcuts.h"

namespace pentara::testing {
namespace {

QString Text(const QKeySequence& keys) { return ShortcutKeyText(keys); }

class ShortcutSheetTest : public WindowTest {
 protected:
  // Every key on the sheet, as it reads there.
  QStringList ListedKeys() const {
    QStringList keys;
    for (const ShortcutRow& row : CollectShortcuts(*window)) keys << row.keys.split(QStringLiteral(", "));
    return keys;
  }
};

TEST_F(ShortcutSheetTest, ListsEveryKeyOfTheMapOnceAndNoKeyThatDoesNothing) {
  const QStringList listed = ListedKeys();
  for (const KeyBinding& binding : KeyBindings()) {
    const QString key = Text(QKeySequence(binding.modifiers | binding.key));
    if (ListedAsTyping(binding)) {
      EXPECT_TRUE(listed.contains(key)) << key.toStdString() << " is not on the sheet";
    }
  }
  EXPECT_TRUE(listed.contains(Text(QKeySequence(Qt::CTRL | Qt::Key_P))));
  EXPECT_FALSE(listed.contains(Text(QKeySequence(Qt::SHIFT | Qt::Key_E))));
  EXPECT_FALSE(listed.contains(Text(QKeySequence(Qt::SHIFT | Qt::Key_B))));
  EXPECT_EQ(listed.size(), QSet<QString>(listed.begin(), listed.end()).size()) << "a key listed twice";
}

TEST_F(ShortcutSheetTest, FitsA1280By720ScreenWithEveryColumnWhole) {
  Action("nShortcuts")->trigger();
  auto* sheet = window->findChild<ShortcutSheet*>("ShortcutSheet");
  ASSERT_NE(sheet, nullptr);
  const QSize wanted = sheet->WantedSize();
  const QSize room(1280 - 16, 720 - 48);
  const QSize size = SheetSize(wanted, room);
  EXPECT_LE(size.width(), room.width());
  EXPECT_LE(size.height(), room.height());
  // Wide enough for the three columns at once: only the rows may scroll.
  EXPECT_LE(wanted.width(), room.width());
  sheet->resize(size);
  const QTableWidget& table = sheet->Table();
  int columns = 0;
  for (int c = 0; c < table.columnCount(); ++c) columns += table.columnWidth(c);
  EXPECT_LE(columns, table.viewport()->width());
  EXPECT_GT(table.rowCount(), 30);
}

}  // namespace
}  // namespace pentara::testing
