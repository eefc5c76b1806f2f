// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ZoomSettings.h"

#include <QSettings>

namespace pentara {

namespace {

// Keeps the zoom choice under three keys of the user's settings. Loading and saving each open
// their own QSettings, so the key names below are all that ties them.
QSettings UserSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("pentara"), QStringLiteral("pentara"));
}

constexpr const char* kZoomKey = "view/zoom";
constexpr const char* kFitKey = "view/fit";
constexpr const char* kWholePageKey = "view/wholePage";

}  // namespace

ZoomChoice LoadZoomChoice() {
  const QSettings settings = UserSettings();
  ZoomChoice choice;
  // Only the percent is checked: text that is no number leaves ok false and the default stands,
  // while a number still passes through ZoomModel::Snap before it is used.
  bool ok = false;
  const int percent = settings.value(QString::fromLatin1(kZoomKey), choice.percent).toInt(&ok);
  if (ok) choice.percent = ZoomModel::Snap(percent);
  choice.fit = settings.value(QString::fromLatin1(kFitKey), choice.fit).toBool();
  choice.wholePage = settings.value(QString::fromLatin1(kWholePageKey), false).toBool();
  return choice;
}

void SaveZoomChoice(const ZoomChoice& choice) {
  QSettings settings = UserSettings();
  settings.setValue(QString::fromLatin1(kZoomKey), choice.percent);
  settings.setValue(QString::fromLatin1(kFitKey), choice.fit);
  settings.setValue(QString::fromLatin1(kWholePageKey), choice.wholePage);
}

}  // namespace pentara
