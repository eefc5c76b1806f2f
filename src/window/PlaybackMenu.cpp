// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PlaybackMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QWidget>
#include <QWidgetAction>

#include "app/Editor.h"

namespace pentara {

namespace {

// Builds the playback menu from the current practice settings and writes the user's changes back
// to them. The three check items each set one flag. The speed has a single path: a step of the
// submenu only sets the spin box, and the spin box's change handler stores the speed and moves the
// check mark. Nothing here listens for settings changed elsewhere, so the menu shows the values it
// was built with plus the changes made through it.
constexpr int kSpeedSteps[] = {25, 50, 75, 100, 125, 150};

}  // namespace

void AddPlaybackMenu(QMenuBar* menuBar, Editor& editor) {
  QMenu* menu = menuBar->addMenu(QCoreApplication::translate("PlaybackMenu", "Riproduzione"));
  menu->setObjectName(QStringLiteral("nPlayback"));
  // Captured by reference in the handlers, so the settings must outlive the menu.
  PracticeSettings& practice = editor.Practice();

  QAction* countIn = menu->addAction(QCoreApplication::translate("PlaybackMenu", "Conteggio iniziale"));
  countIn->setObjectName(QStringLiteral("nCountIn"));
  countIn->setCheckable(true);
  // Set before the connection is made, so showing the current state does not write it back. The
  // two items below keep the same order.
  countIn->setChecked(practice.CountIn());
  QObject::connect(countIn, &QAction::toggled, menu, [&practice](bool on) { practice.SetCountIn(on); });

  QAction* loop = menu->addAction(QCoreApplication::translate("PlaybackMenu", "Ripeti selezione"));
  loop->setObjectName(QStringLiteral("nLoop"));
  loop->setCheckable(true);
  loop->setChecked(practice.Loop());
  QObject::connect(loop, &QAction::toggled, menu, [&practice](bool on) { practice.SetLoop(on); });

  QAction* accompaniment = menu->addAction(QCoreApplication::translate("PlaybackMenu", "Accompagnamento"));
  accompaniment->setObjectName(QStringLiteral("nAccompaniment"));
  accompaniment->setCheckable(true);
  accompaniment->setChecked(practice.Accompaniment());
  QObject::connect(accompaniment, &QAction::toggled, menu, [&practice](bool on) { practice.SetAccompaniment(on); });

  menu->addSeparator();
  QMenu* speedMenu = menu->addMenu(QCoreApplication::translate("PlaybackMenu", "Velocità"));
  speedMenu->setObjectName(QStringLiteral("nSpeedMenu"));
  speedMenu->menuAction()->setObjectName(QStringLiteral("nSpeed"));
  auto* group = new QActionGroup(speedMenu);
  group->setExclusive(true);

  // The spin box sets any speed; the steps of the menu are its shortcuts.
  auto* box = new QWidget(menu);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(8, 2, 8, 2);
  auto* label = new QLabel(QCoreApplication::translate("PlaybackMenu", "Velocità:"), box);
  auto* spin = new QSpinBox(box);
  spin->setObjectName(QStringLiteral("speedPercent"));
  // The range must come before the value: a spin box starts with 0 to 99 and would cut a speed of
  // 100 to 99.
  spin->setRange(kMinSpeedPercent, kMaxSpeedPercent);
  spin->setSingleStep(5);
  spin->setSuffix(QStringLiteral(" %"));
  spin->setValue(practice.SpeedPercent());
  spin->setAccessibleName(QCoreApplication::translate("PlaybackMenu", "Velocità di riproduzione"));
  label->setBuddy(spin);
  row->addWidget(label);
  row->addWidget(spin);
  auto* spinAction = new QWidgetAction(menu);
  // The action takes ownership of the box and its contents.
  spinAction->setDefaultWidget(box);
  spinAction->setObjectName(QStringLiteral("nSpeedBox"));
  spinAction->setText(QCoreApplication::translate("PlaybackMenu", "Velocità (%)"));
  menu->addAction(spinAction);

  for (const int percent : kSpeedSteps) {
    QAction* step = speedMenu->addAction(QStringLiteral("%1 %").arg(percent));
    // The percent in the name is what the spin box's handler uses to find the step to check.
    step->setObjectName(QStringLiteral("nSpeed%1").arg(percent));
    step->setCheckable(true);
    step->setChecked(percent == practice.SpeedPercent());
    group->addAction(step);
    // triggered comes from the user's choice and not from setChecked, so the handler below can set
    // check marks without coming back here.
    QObject::connect(step, &QAction::triggered, spin, [spin, percent] { spin->setValue(percent); });
  }
  // Choosing 75 sets the spin box, which stores 75 and checks nSpeed75. A typed 110 matches no
  // name, so no step stays checked.
  QObject::connect(spin, &QSpinBox::valueChanged, menu, [&practice, group](int percent) {
    practice.SetSpeedPercent(percent);
    for (QAction* step : group->actions())
      step->setChecked(step->objectName() == QStringLiteral("nSpeed%1").arg(percent));
  });
}

}  // namespace pentara
