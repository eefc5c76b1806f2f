// SPDX-License-Identifier: GPL-3.0-or-later
// "Partitura ▸ Metro...": the pickup list shows the score's own pickup, even one
// that is not a multiple of the sixteenth, and OK keeps what is shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <functional>

#include "app/MetreAndKeyEdits.h"
#include "support/EditorFixture.h"
#include "window/MetreAndKeyDialogs.h"

namespace pentara::testing {
namespace {

// Runs `look` on the dialog once it is shown, then presses OK.
void WhenShown(const std::function<void(QDialog&)>& look) {
  QTimer::singleShot(0, [look] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    look(*dialog);
    dialog->accept();
  });
}

using MetreDialog = EditorTest;

TEST_F(MetreDialog, AScorePickupOutsideTheListIsShownAndKept) {
  struct Case {
    Metre metre;
    Fraction pickup;
    QString shown;
  };
  const Case cases[] = {
      {Metre{4, 4}, Fraction(1, 12), QStringLiteral("1/12")},  // a triplet eighth, from an import
      {Metre{6, 8}, Fraction(1, 24), QStringLiteral("1/24")},
      {Metre{3, 4}, Fraction(1, 4), PickupName(Fraction(1, 4))},  // one of the list: no extra entry
      {Metre{4, 4}, Fraction(0), PickupName(Fraction(0))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.toStdString());
    ASSERT_TRUE(SetMetre(editor->Document(), c.metre, c.pickup));
    const int offered = static_cast<int>(OfferedPickups(c.metre).size());
    const bool extra = c.pickup == Fraction(1, 12) || c.pickup == Fraction(1, 24);
    WhenShown([&](QDialog& d) {
      auto* pickups = d.findChild<QComboBox*>(QStringLiteral("pickup"));
      ASSERT_TRUE(pickups);
      EXPECT_EQ(pickups->count(), offered + (extra ? 1 : 0));
      EXPECT_EQ(pickups->currentText(), c.shown);
    });
    RunMetreDialog(nullptr, *editor);
    EXPECT_EQ(editor->Document().Properties().metre, c.metre);
    EXPECT_EQ(editor->Document().Properties().pickup, c.pickup);
  }
}

TEST_F(MetreDialog, TheHeldPickupFollowsAMetreChangeWhileItFits) {
  ASSERT_TRUE(SetMetre(editor->Document(), Metre{4, 4}, Fraction(1, 12)));
  // 3/4 still holds 1/12.
  WhenShown([](QDialog& d) {
    auto* metres = d.findChild<QComboBox*>(QStringLiteral("metre"));
    auto* pickups = d.findChild<QComboBox*>(QStringLiteral("pickup"));
    ASSERT_TRUE(metres && pickups);
    metres->setCurrentIndex(metres->findText(MetreName(Metre{3, 4})));
    EXPECT_EQ(pickups->currentText(), QStringLiteral("1/12"));
  });
  RunMetreDialog(nullptr, *editor);
  EXPECT_EQ(editor->Document().Properties().metre, (Metre{3, 4}));
  EXPECT_EQ(editor->Document().Properties().pickup, Fraction(1, 12));
  // Choosing "Nessuna" on purpose still removes it.
  WhenShown([](QDialog& d) { d.findChild<QComboBox*>(QStringLiteral("pickup"))->setCurrentIndex(0); });
  RunMetreDialog(nullptr, *editor);
  EXPECT_EQ(editor->Document().Properties().pickup, Fraction(0));
}

}  // namespace
}  // namespace pentara::testing
