// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/NoteMarksMenu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <map>
#include <memory>

#include "app/Editor.h"
#include "app/MarkCommands.h"

namespace pentara {

namespace {

// The marks' keys typed anywhere in the window trigger their menu items (a
// shortcut alone would wait for the window to be active, as the entry keys do not).
class NoteMarkKeys : public QObject {
 public:
  NoteMarkKeys(QWidget* window, QObject* parent) : QObject(parent), window_(window) { qApp->installEventFilter(this); }
  void Add(int key, QAction* action) { actions_[key] = action; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_) return false;
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const auto found = actions_.find(key->key());
    if (found == actions_.end()) return false;
    if (key->key() == Qt::Key_S && (key->modifiers() & Qt::ShiftModifier)) return false;
    if (event->type() == QEvent::ShortcutOverride) {
      key->accept();
      return true;
    }
    if (!key->isAutoRepeat()) found->second->trigger();
    return true;
  }

 private:
  QWidget* window_;
  std::map<int, QAction*> actions_;
};

}  // namespace

void AddNoteMarksMenu(QMenuBar* menuBar, Editor& editor, Platform& platform) {
  // Into the "Note" menu when the window has one already.
  QMenu* menu = menuBar->findChild<QMenu*>(QStringLiteral("nNote"));
  if (!menu) {
    menu = menuBar->addMenu(QStringLiteral("Note"));
    menu->setObjectName(QStringLiteral("nNote"));
  }
  auto commands = std::make_shared<MarkCommands>(editor.Document(), platform);
  auto* keys = new NoteMarkKeys(menuBar->window(), menu);
  const auto add = [menu, keys](QMenu* into, const char* name, const QString& caption, const QKeySequence& key,
                                std::function<void()> run) {
    QAction* action = into->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
      action->setShortcut(key);
      action->setShortcutContext(Qt::WidgetShortcut);  // taken by NoteMarkKeys
      keys->Add(key[0].key(), action);
    }
    QObject::connect(action, &QAction::triggered, menu, std::move(run));
  };
  add(menu, "nLegato", QStringLiteral("Legato"), QKeySequence(Qt::Key_S), [commands] { commands->ToggleSlur(); });

  QMenu* articulation = menu->addMenu(QStringLiteral("Articolazione"));
  articulation->setObjectName(QStringLiteral("nArticolazione"));
  add(articulation, "nStaccato", QStringLiteral("Staccato"), QKeySequence(QStringLiteral(";")),
      [commands] { commands->ToggleArticulation(kStaccato); });
  add(articulation, "nAccento", QStringLiteral("Accento"), QKeySequence(QStringLiteral(">")),
      [commands] { commands->ToggleArticulation(kAccent); });
  add(articulation, "nTenuto", QStringLiteral("Tenuto"), QKeySequence(QStringLiteral("_")),
      [commands] { commands->ToggleArticulation(kTenuto); });
  // Ctrl+Shift+F enters an F: the fermata has no key of its own.
  add(articulation, "nCorona", QStringLiteral("Corona"), QKeySequence(),
      [commands] { commands->ToggleArticulation(kFermata); });

  QMenu* dynamics = menu->addMenu(QStringLiteral("Dinamica"));
  dynamics->setObjectName(QStringLiteral("nDinamica"));
  struct Mark {
    const char* name;
    const char* caption;
    Dynamic dynamic;
  };
  static constexpr Mark kMarks[] = {{"nPP", "pp", Dynamic::kPP}, {"nP", "p", Dynamic::kP}, {"nMP", "mp", Dynamic::kMP},
                                    {"nMF", "mf", Dynamic::kMF}, {"nF", "f", Dynamic::kF}, {"nFF", "ff", Dynamic::kFF}};
  for (const Mark& m : kMarks) {
    const Dynamic d = m.dynamic;
    add(dynamics, m.name, QString::fromLatin1(m.caption), QKeySequence(),
        [commands, d] { commands->ToggleDynamic(d); });
  }
  dynamics->addSeparator();
  add(dynamics, "nCrescendo", QStringLiteral("Crescendo"), QKeySequence(),
      [commands] { commands->ToggleHairpin(Hairpin::kCrescendo); });
  add(dynamics, "nDiminuendo", QStringLiteral("Diminuendo"), QKeySequence(),
      [commands] { commands->ToggleHairpin(Hairpin::kDiminuendo); });
}

}  // namespace pentara
