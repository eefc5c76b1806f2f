// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/SpeedBox.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QMenuBar>
#include <QSpinBox>
#include <QWidget>

#include "app/Editor.h"

namespace pentara {

namespace {

// Below the "Ascolta" and "Stop" buttons, above the piano.
constexpr int kLabelX = 512, kLabelWidth = 56;
constexpr int kBoxX = 568, kBoxWidth = 81;
constexpr int kRowY = 330, kRowHeight = 25;

}  // namespace

void AddSpeedBox(QWidget* client, QMenuBar* menuBar, Editor& editor) {
  QFont smallFont = client->font();
  smallFont.setPointSize(8);
  auto* label = new QLabel(QCoreApplication::translate("SpeedBox", "Velocità:"), client);
  label->setObjectName(QStringLiteral("speedLabel"));
  label->setGeometry(kLabelX, kRowY, kLabelWidth, kRowHeight);
  label->setFont(smallFont);
  auto* box = new QSpinBox(client);
  box->setObjectName(QStringLiteral("speedBox"));
  box->setGeometry(kBoxX, kRowY, kBoxWidth, kRowHeight);
  box->setFont(smallFont);
  box->setRange(kMinSpeedPercent, kMaxSpeedPercent);
  box->setSingleStep(5);
  box->setSuffix(QStringLiteral(" %"));
  box->setValue(editor.Practice().SpeedPercent());
  box->setFocusPolicy(Qt::NoFocus);
  box->setAccessibleName(QCoreApplication::translate("SpeedBox", "Velocità di riproduzione"));
  box->setToolTip(QCoreApplication::translate("SpeedBox", "Velocità di riproduzione (25-150 %)"));
  label->setBuddy(box);

  QSpinBox* menuBox = menuBar ? menuBar->findChild<QSpinBox*>(QStringLiteral("speedPercent")) : nullptr;
  if (!menuBox) {
    PracticeSettings& practice = editor.Practice();
    QObject::connect(box, &QSpinBox::valueChanged, box,
                     [&practice](int percent) { practice.SetSpeedPercent(percent); });
    return;
  }
  // The menu's box sets the speed and checks its step; each box follows the other
  // (setValue of the value already shown sends nothing, so they do not ping-pong).
  QObject::connect(box, &QSpinBox::valueChanged, menuBox, &QSpinBox::setValue);
  QObject::connect(menuBox, &QSpinBox::valueChanged, box, &QSpinBox::setValue);
}

}  // namespace pentara
