// SPDX-License-Identifier: GPL-3.0-or-later
// "Partitura ▸ Ripetizione" in the real window: the items mark the bars of the
// selection, the page draws the signs and "Annulla" takes them off again.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include "support/WindowFixture.h"

namespace pentara::testing {
namespace {

using RepeatMenu = WindowTest;

TEST_F(RepeatMenu, ItemsMarkTheSelectedBarsOnThePageAndUndo) {
  auto* repeat = Control<QMenu>(QStringLiteral("nRipetizione"));
  ASSERT_TRUE(repeat);
  QStringList items;
  // Name and caption are joined, so one comparison covers the order, the names and the texts. A
  // separator or an extra item would fail it too.
  for (QAction* a : repeat->actions()) items << a->objectName() + QLatin1Char('=') + a->text();
  EXPECT_EQ(items, (QStringList{"nRepeatStart=Inizio", "nRepeatEnd=Fine", "nFirstEnding=Prima volta",
                                "nSecondEnding=Seconda volta"}));

  QWidget* anywhere = Control("Picture46(0)");
  for (int key : {Qt::Key_C, Qt::Key_D, Qt::Key_E, Qt::Key_F}) QTest::keyClick(anywhere, key);
  const int count = editor->Store().EventCount();
  ASSERT_EQ(count, 4);
  const QImage plain = editor->Page().VisiblePage(1);

  // All four notes are selected, and the three commands that follow work on this same range.
  editor->Document().Selection().SelectRange(1, count, count);
  Action(QStringLiteral("nRepeatStart"))->trigger();
  Action(QStringLiteral("nRepeatEnd"))->trigger();
  Action(QStringLiteral("nFirstEnding"))->trigger();
  EXPECT_TRUE(editor->Store()[1].Extras.repeatStart);
  // The start sign belongs to the first event and the ending number to each of the four. The end
  // sign is counted over the range, so the test asks for exactly one without saying which event
  // holds it.
  int ends = 0;
  for (int i = 1; i <= count; ++i) {
    ends += editor->Store()[i].Extras.repeatEnd ? 1 : 0;
    EXPECT_EQ(editor->Store()[i].Extras.ending, 1) << i;
  }
  EXPECT_EQ(ends, 1);
  EXPECT_NE(editor->Page().VisiblePage(1), plain);

  // One undo for each of the three commands. After them no event may keep a mark, so a command
  // that took two undo steps would show here.
  for (int i = 0; i < 3; ++i) Action(QStringLiteral("nUndo"))->trigger();
  for (int i = 1; i <= count; ++i) EXPECT_TRUE(editor->Store()[i].Extras.IsDefault()) << i;
  EXPECT_TRUE(platform.notices.empty());
}

}  // namespace
}  // namespace pentara::testing
