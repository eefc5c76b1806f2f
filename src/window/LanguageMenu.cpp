// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/LanguageMenu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>

#include "platform/Platform.h"

namespace pentara {

namespace {

// Stores the interface language per user and offers it as a submenu. Reading accepts only "it" and
// "en", so a missing or unfamiliar value comes back empty, which the menu presents as the system's
// language. Choosing an entry saves its code at once and shows a notice; the running interface is
// left as it is.
QSettings UserSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("pentara"), QStringLiteral("pentara"));
}

constexpr const char* kLanguageKey = "interface/language";

QString Translated(const char* text) { return QCoreApplication::translate("LanguageMenu", text); }

}  // namespace

QString SavedInterfaceLanguage() {
  const QString code = UserSettings().value(QString::fromLatin1(kLanguageKey)).toString();
  return code == QLatin1String("it") || code == QLatin1String("en") ? code : QString();
}

void SaveInterfaceLanguage(const QString& code) {
  QSettings settings = UserSettings();
  if (code.isEmpty()) {
    // Removing the key makes the next read return an empty code, the same as if no language had
    // ever been chosen.
    settings.remove(QString::fromLatin1(kLanguageKey));
  } else {
    settings.setValue(QString::fromLatin1(kLanguageKey), code);
  }
}

void AddLanguageMenu(QMenu& menu, Platform& platform) {
  QMenu* languages = menu.addMenu(Translated(QT_TRANSLATE_NOOP("LanguageMenu", "Lingua")));
  languages->setObjectName(QStringLiteral("nLanguage"));
  auto* group = new QActionGroup(languages);
  const QString saved = SavedInterfaceLanguage();
  struct Choice {
    const char* code;
    QString caption;
  };
  // Each language is named in itself, so that it is found whatever the interface speaks.
  const Choice choices[] = {{"it", QStringLiteral("Italiano")},
                            {"en", QStringLiteral("English")},
                            {"", Translated(QT_TRANSLATE_NOOP("LanguageMenu", "Lingua del sistema"))}};
  for (const Choice& choice : choices) {
    QAction* action = languages->addAction(choice.caption);
    action->setCheckable(true);
    // The saved code is "it", "en" or empty, so exactly one entry matches.
    action->setChecked(saved == QLatin1String(choice.code));
    // The group is exclusive: checking one entry unchecks the others.
    action->setActionGroup(group);
    // The lambda needs its own copy, as the choices array is gone by the time the action is
    // triggered.
    const QString code = QString::fromLatin1(choice.code);
    QObject::connect(action, &QAction::triggered, languages, [&platform, code] {
      SaveInterfaceLanguage(code);
      platform.ShowNotice(Translated(QT_TRANSLATE_NOOP("LanguageMenu", "La lingua scelta vale dal prossimo avvio.")));
    });
  }
}

}  // namespace pentara
