// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PassageMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "app/Editor.h"
#include "window/SynthStatus.h"
#include "window/TransposeDialog.h"

namespace pentara {

namespace {

// Shows the shortcut beside the item without making it one: the window's key
// filter takes the keys.
QAction* AddItem(QMenu* menu, const char* name, const QString& text, const QKeySequence& keys) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WidgetShortcut);
  return action;
}

// Finds the menu by its object name rather than its title, so several builders can add to one menu
// whichever runs first. A menu made here gets that name at once, so the next lookup finds it
// instead of adding a twin.
QMenu* MenuNamed(QMainWindow& window, const char* name, const QString& title) {
  if (auto* menu = window.menuBar()->findChild<QMenu*>(QString::fromLatin1(name))) return menu;
  QMenu* menu = window.menuBar()->addMenu(title);
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

}  // namespace

void AddPassageItems(QMainWindow& window, Editor& editor) {
  QMenu* edit = MenuNamed(window, "nModifica", QCoreApplication::translate("PassageMenu", "Modifica"));
  // In a menu just made this separator would come first, and Qt hides a leading separator by
  // default.
  edit->addSeparator();
  QAction* copy =
      AddItem(edit, "nCopy", QCoreApplication::translate("PassageMenu", "Copia"), QKeySequence(Qt::CTRL | Qt::Key_C));
  QAction* cut =
      AddItem(edit, "nCut", QCoreApplication::translate("PassageMenu", "Taglia"), QKeySequence(Qt::CTRL | Qt::Key_X));
  QAction* paste = AddItem(edit, "nPaste", QCoreApplication::translate("PassageMenu", "Incolla"),
                           QKeySequence(Qt::CTRL | Qt::Key_V));
  QAction* all = AddItem(edit, "nSelectAll", QCoreApplication::translate("PassageMenu", "Seleziona tutto"),
                         QKeySequence(Qt::CTRL | Qt::Key_A));
  // The handlers below keep this reference, so the editor must outlive the menus.
  PassageController& passages = editor.Edits().Passages();
  QObject::connect(copy, &QAction::triggered, edit, [&passages] { passages.Copy(); });
  QObject::connect(cut, &QAction::triggered, edit, [&passages] { passages.Cut(); });
  QObject::connect(paste, &QAction::triggered, edit, [&passages] { passages.Paste(); });
  QObject::connect(all, &QAction::triggered, edit, [&passages] { passages.SelectAll(); });

  QMenu* score = MenuNamed(window, "nPartitura", QCoreApplication::translate("PassageMenu", "Partitura"));
  QAction* transpose = score->addAction(QCoreApplication::translate("PassageMenu", "Trasponi..."));
  transpose->setObjectName(QStringLiteral("nTranspose"));
  QObject::connect(transpose, &QAction::triggered, score, [&window, &editor] {
    // Playback ends before the modal dialog opens and stays ended if the user cancels.
    if (editor.IsPlaying()) editor.StopPlayback();
    // The second argument is true when there is a selection. An empty result means cancelled, and
    // the score is left as it was.
    const std::optional<TransposeChoice> choice = AskTransposition(&window, !editor.Edits().Selection().IsEmpty());
    if (!choice) return;
    editor.Edits().Passages().Transpose(choice->interval, choice->down, choice->wholeScore, choice->changeKey);
  });

  // The status bar shows only in insert mode, so that the designed layout of
  // the window stays as it is the rest of the time.
  auto* insertSign = new QLabel(QCoreApplication::translate("PassageMenu", "Inserimento"), &window);
  insertSign->setObjectName(QStringLiteral("insertMode"));
  // statusBar() creates the bar when the window has none yet. The window owns both the bar and the
  // label, so the raw pointers captured below are good only while it lives.
  QStatusBar* status = window.statusBar();
  status->addPermanentWidget(insertSign);
  status->setVisible(false);
  insertSign->setVisible(false);
  // This is an assignment, not a connection: it takes the place of a handler set earlier.
  passages.onInsertModeChanged = [status, insertSign](bool on) {
    insertSign->setVisible(on);
    // Leaving insert mode hides the sign, but the bar stays up while it carries a synth notice,
    // which would otherwise vanish with it.
    status->setVisible(on || HasSynthNotice(*status));
  };
}

}  // namespace pentara
