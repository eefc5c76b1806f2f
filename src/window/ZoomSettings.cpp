// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ZoomSettings.h"

#include <QSettings>

namespace pentara {

namespace {

QSettings UserSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("pentara"), QStringLiteral("pentara"));
}

constexpr const char* kZoomKey = "view/zoom";
constexpr const char* kFitKey = "view/fit";

}  // namespace

ZoomChoice LoadZoomChoice() {
  const QSettings settings = UserSettings();
  ZoomChoice choice;
  bool ok = false;
  const int percent = settings.value(QString::fromLatin1(kZoomKey), choice.percent).toInt(&ok);
  if (ok) choice.percent = ZoomModel::Snap(percent);
  choice.fit = settings.value(QString::fromLatin1(kFitKey), choice.fit).toBool();
  return choice;
}

void SaveZoomChoice(const ZoomChoice& choice) {
  QSettings settings = UserSettings();
  settings.setValue(QString::fromLatin1(kZoomKey), choice.percent);
  settings.setValue(QString::fromLatin1(kFitKey), choice.fit);
}

}  // namespace pentara
