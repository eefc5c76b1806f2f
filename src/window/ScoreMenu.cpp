// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ScoreMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/Editor.h"
#include "app/RhythmEntry.h"
#include "window/MetreAndKeyDialogs.h"

namespace pentara {

namespace {

// Adds the metre and key signature dialogs to one menu and the respelling command to another.
// MenuNamed finds each menu by object name and makes it when absent, so the order in which
// builders run decides where items stand but not whether they share a menu. The handlers keep
// references to the window and the editor, and the connections end with the window.
QMenu* MenuNamed(QMainWindow& window, const QString& name, const QString& title) {
  if (auto* menu = window.menuBar()->findChild<QMenu*>(name)) return menu;
  QMenu* menu = window.menuBar()->addMenu(title);
  menu->setObjectName(name);
  return menu;
}

}  // namespace

void AddScoreMenu(QMainWindow& window, Editor& editor) {
  QMenu* score = MenuNamed(window, QStringLiteral("nPartitura"), QCoreApplication::translate("ScoreMenu", "Partitura"));
  QAction* metre = score->addAction(QCoreApplication::translate("ScoreMenu", "Metro..."));
  metre->setObjectName(QStringLiteral("nMetre"));
  QObject::connect(metre, &QAction::triggered, &window, [&window, &editor] { RunMetreDialog(&window, editor); });
  QAction* key = score->addAction(QCoreApplication::translate("ScoreMenu", "Tonalità..."));
  key->setObjectName(QStringLiteral("nKeySignature"));
  QObject::connect(key, &QAction::triggered, &window, [&window, &editor] { RunKeySignatureDialog(&window, editor); });

  QMenu* notes = MenuNamed(window, QStringLiteral("nNote"), QCoreApplication::translate("ScoreMenu", "Note"));
  QAction* respell = notes->addAction(QCoreApplication::translate("ScoreMenu", "Enarmonia"));
  respell->setObjectName(QStringLiteral("nRespell"));
  // Shown beside the item only: the keyboard goes through the window's key filter.
  respell->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Up), QKeySequence(Qt::ALT | Qt::Key_Down)});
  // The menu shows only the first of the two shortcuts, Alt+Up; the shortcut sheet lists both,
  // since it reads the action's whole list.
  respell->setShortcutContext(Qt::WidgetShortcut);
  QObject::connect(respell, &QAction::triggered, &window, [&editor] { editor.Rhythm().Respell(1); });
}

}  // namespace pentara
