// SPDX-License-Identifier: GPL-3.0-or-later
// "Partitura ▸ Proprietà...": the dialog shows the score's values and gives back
// what was chosen, the instrument by its General MIDI name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <optional>

#include "window/PropertiesDialog.h"

namespace pentara {
namespace {

// Runs `fill` on the dialog once it is shown, then presses OK (or Cancel).
void WhenShown(const std::function<void(QDialog&)>& fill, bool accept = true) {
  QTimer::singleShot(0, [fill, accept] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    fill(*dialog);
    accept ? dialog->accept() : dialog->reject();
  });
}

TEST(PropertiesDialog, ShowsTheValuesAndGivesBackTheChosenOnes) {
  PropertiesForm form;
  form.title = QStringLiteral("Aria");
  form.tempo = 84.5;
  form.program = 40;
  std::optional<PropertiesForm> shown;
  WhenShown([&shown](QDialog& d) {
    PropertiesForm f;
    f.title = d.findChild<QLineEdit*>(QStringLiteral("title"))->text();
    f.tempo = d.findChild<QDoubleSpinBox*>(QStringLiteral("tempo"))->value();
    auto* program = d.findChild<QComboBox*>(QStringLiteral("program"));
    f.program = program->currentData().toInt();
    EXPECT_EQ(program->count(), 128);
    EXPECT_EQ(program->currentText(), QStringLiteral("41 Violino"));
    shown = f;
    d.findChild<QDoubleSpinBox*>(QStringLiteral("tempo"))->setValue(72.25);
    program->setCurrentIndex(73);
  });
  const std::optional<PropertiesForm> chosen = AskPropertiesForm(nullptr, form);
  ASSERT_TRUE(shown && chosen);
  EXPECT_EQ(shown->title, QStringLiteral("Aria"));
  EXPECT_EQ(shown->tempo, 84.5);
  EXPECT_EQ(shown->program, 40);
  EXPECT_EQ(chosen->title, QStringLiteral("Aria"));
  EXPECT_EQ(chosen->tempo, 72.25);
  EXPECT_EQ(chosen->program, 73);  // "74 Flauto"
  // Cancel gives nothing back.
  WhenShown([](QDialog&) {}, false);
  EXPECT_FALSE(AskPropertiesForm(nullptr, form));
}

}  // namespace
}  // namespace pentara
