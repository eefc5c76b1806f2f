// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/RepeatMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <functional>
#include <memory>

#include "app/EditController.h"
#include "app/Editor.h"
#include "app/FormCommands.h"

namespace pentara {

// Adds a submenu whose items each call one toggle on a shared FormCommands object. The score menu
// is looked up by object name and made when absent, so this can run before or after the other
// builders that use that name.
void AddRepeatMenu(QMenuBar* menuBar, Editor& editor, Platform& platform) {
  QMenu* score = menuBar->findChild<QMenu*>(QStringLiteral("nPartitura"));
  if (!score) {
    score = menuBar->addMenu(QCoreApplication::translate("RepeatMenu", "Partitura"));
    score->setObjectName(QStringLiteral("nPartitura"));
  }
  QMenu* repeat = score->addMenu(QCoreApplication::translate("RepeatMenu", "Ripetizione"));
  repeat->setObjectName(QStringLiteral("nRipetizione"));
  // Each handler holds a copy of this pointer, which keeps the commands alive after this function
  // returns and until the menu's connections are gone.
  auto commands = std::make_shared<FormCommands>(editor.Document(), platform);
  // Captures the editor but not the commands themselves, which would make them own themselves and
  // never be freed.
  commands->onSelectionChanged = [&editor] { editor.Edits().RefreshSelectionMark(); };
  const auto add = [repeat](const char* name, const QString& caption, std::function<void()> run) {
    QAction* action = repeat->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, repeat, std::move(run));
  };
  add("nRepeatStart", QCoreApplication::translate("RepeatMenu", "Inizio"),
      [commands] { commands->ToggleRepeatStart(); });
  add("nRepeatEnd", QCoreApplication::translate("RepeatMenu", "Fine"), [commands] { commands->ToggleRepeatEnd(); });
  add("nFirstEnding", QCoreApplication::translate("RepeatMenu", "Prima volta"),
      [commands] { commands->ToggleEnding(1); });
  add("nSecondEnding", QCoreApplication::translate("RepeatMenu", "Seconda volta"),
      [commands] { commands->ToggleEnding(2); });
}

}  // namespace pentara
