// SPDX-License-Identifier: GPL-3.0-or-later
// The practice speed in the window: the same speed as the menu's, either way,
// and typing still enters notes.
#include <gtest/gtest.h>

#include <QSpinBox>
#include <QTest>

#include "support/WindowFixture.h"

namespace pentara::testing {
namespace {

class SpeedBoxTest : public WindowTest {};

TEST_F(SpeedBoxTest, FollowsAndSetsTheMenusSpeed) {
  auto* box = Control<QSpinBox>("speedBox");
  auto* menuBox = Control<QSpinBox>("speedPercent");
  ASSERT_TRUE(box && menuBox);
  EXPECT_EQ(box->value(), 100);
  EXPECT_EQ(box->minimum(), 25);
  EXPECT_EQ(box->maximum(), 150);
  // A step of the menu moves the window's box.
  Action("nSpeed50")->trigger();
  EXPECT_EQ(box->value(), 50);
  EXPECT_EQ(editor->Practice().SpeedPercent(), 50);
  // The window's box sets the speed, the menu's box and its step.
  box->setValue(125);
  EXPECT_EQ(editor->Practice().SpeedPercent(), 125);
  EXPECT_EQ(menuBox->value(), 125);
  EXPECT_TRUE(Action("nSpeed125")->isChecked());
  EXPECT_FALSE(Action("nSpeed50")->isChecked());
  box->setValue(80);  // between the steps: none checked
  EXPECT_EQ(editor->Practice().SpeedPercent(), 80);
  EXPECT_FALSE(Action("nSpeed125")->isChecked());
  // A click on its arrows leaves the keyboard to the notes.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, 4));
  EXPECT_EQ(box->value(), 85);
  EXPECT_FALSE(box->hasFocus());
  QTest::keyClick(window.get(), Qt::Key_C);
  EXPECT_EQ(editor->Store().EventCount(), 1);
  EXPECT_EQ(box->value(), 85);
}

}  // namespace
}  // namespace pentara::testing
