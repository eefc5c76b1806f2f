// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/NoteMarksMenu.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <map>
#include <memory>

#include "app/EditController.h"
#include "app/Editor.h"
#include "app/MarkCommands.h"
#include "edit/KeyboardMap.h"
#include "window/NoteTextEditor.h"

namespace pentara {

namespace {

QString Text(const char* source) { return QCoreApplication::translate("NoteMarksMenu", source); }

// The marks' keys typed anywhere in the window trigger their menu items (a
// shortcut alone would wait for the window to be active, as the entry keys do
// not). After Ctrl+G the next note letter is an acciaccatura's; any other key
// gives up on it.
class NoteMarkKeys : public QObject {
 public:
  NoteMarkKeys(QWidget* window, QObject* parent) : QObject(parent), window_(window) { qApp->installEventFilter(this); }
  // A key typed with or without Shift; a Ctrl key with exactly the modifiers of `key`.
  void Add(const QKeySequence& key, QAction* action) {
    const QKeyCombination combination = key[0];
    if (combination.keyboardModifiers() & Qt::ControlModifier) {
      ctrlActions_[combination.toCombined()] = action;
    } else {
      actions_[combination.key()] = action;
    }
  }
  std::function<void(int letter, bool black)> onGraceLetter;
  // The next note letter goes to onGraceLetter. The filter moves in front of
  // the entry keys' own, which would take the letter as a note.
  void AwaitGraceLetter() {
    awaitingGrace_ = true;
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_) return false;
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (awaitingGrace_) return GraceLetter(key, event->type() == QEvent::ShortcutOverride);
    QAction* action = Find(*key);
    if (!action) return false;
    if (event->type() == QEvent::ShortcutOverride) {
      key->accept();
      return true;
    }
    if (!key->isAutoRepeat()) action->trigger();
    return true;
  }

 private:
  QAction* Find(const QKeyEvent& key) const {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (mods & (Qt::AltModifier | Qt::MetaModifier)) return nullptr;
    if (mods & Qt::ControlModifier) {
      const auto found = ctrlActions_.find(QKeyCombination(mods, Qt::Key(key.key())).toCombined());
      return found == ctrlActions_.end() ? nullptr : found->second;
    }
    if (key.key() == Qt::Key_S && (mods & Qt::ShiftModifier)) return nullptr;
    const auto found = actions_.find(key.key());
    return found == actions_.end() ? nullptr : found->second;
  }

  bool GraceLetter(QKeyEvent* key, bool override) {
    switch (key->key()) {
      case Qt::Key_Shift:
      case Qt::Key_Control:
      case Qt::Key_Alt:
      case Qt::Key_Meta:
        return false;  // a modifier alone, on the way to the letter
      default:
        break;
    }
    const KeyIntent intent = MapKey(key->key(), key->modifiers());
    const bool letter = intent.action == KeyAction::Note && !intent.insert;
    if (override) {
      if (letter) key->accept();
      return letter;
    }
    awaitingGrace_ = false;
    if (!letter) return false;
    if (!key->isAutoRepeat() && onGraceLetter) onGraceLetter(intent.value, intent.black);
    return true;
  }

  QWidget* window_;
  std::map<int, QAction*> actions_;
  std::map<int, QAction*> ctrlActions_;
  bool awaitingGrace_ = false;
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
  commands->onPassageSelected = [&editor] { editor.Edits().RefreshSelectionMark(); };
  QWidget* window = menuBar->window();
  auto* keys = new NoteMarkKeys(window, menu);
  keys->onGraceLetter = [commands](int letter, bool black) { commands->InsertGraceNote(letter, black); };
  const auto add = [menu, keys](QMenu* into, const char* name, const QString& caption, const QKeySequence& key,
                                std::function<void()> run) {
    QAction* action = into->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
      action->setShortcut(key);
      action->setShortcutContext(Qt::WidgetShortcut);  // taken by NoteMarkKeys
      keys->Add(key, action);
    }
    QObject::connect(action, &QAction::triggered, menu, std::move(run));
  };
  add(menu, "nLegato", Text(QT_TRANSLATE_NOOP("NoteMarksMenu", "Legato")), QKeySequence(Qt::Key_S),
      [commands] { commands->ToggleSlur(); });

  QMenu* articulation = menu->addMenu(Text(QT_TRANSLATE_NOOP("NoteMarksMenu", "Articolazione")));
  articulation->setObjectName(QStringLiteral("nArticolazione"));
  add(articulation, "nStaccato", Text(QT_TRANSLATE_NOOP("NoteMarksMenu", "Staccato")),
      QKeySequence(QStringLiteral(";")), [commands] { commands->ToggleArticulation(kStaccato); });
  add(articulation, "nAccento", Text(QT_TRANSLATE_NOOP("NoteMarksMenu", "Accento")), QKeySequence(QStringLiteral(">")),
      [commands] { commands->ToggleArticulation(kAccent); });
  add(articulation, "nTenuto", Text(QT_TRANSLATE_NOOP("NoteMarksMenu", "Tenuto")), QKeySequence(QStringLiteral("_")),
      [commands] { commands->ToggleArticulation(kTenuto); });
  // Ctrl+Shift+F is no entry key (Shift+F, the F sharp, has no Ctrl).
  add(articulation, "nCorona", Text(QT_TRANSLATE_NOOP("NoteMarksMenu", "Corona")),
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), [commands] { commands->ToggleArticulation(kFermata); });

  QMenu* dynamics = menu->addMenu(Text(QT_TRANSLATE_NOOP("NoteMarksMenu", "Dinamica")));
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
  add(dynamics, "nCrescendo", Text(QT_TRANSLATE_NOOP("NoteMarksMenu", "Crescendo")), QKeySequence(),
      [commands] { commands->ToggleHairpin(Hairpin::kCrescendo); });
  add(dynamics, "nDiminuendo", Text(QT_TRANSLATE_NOOP("NoteMarksMenu", "Diminuendo")), QKeySequence(),
      [commands] { commands->ToggleHairpin(Hairpin::kDiminuendo); });

  menu->addSeparator();
  // Ctrl+G, then the note's letter.
  add(menu, "nAcciaccatura", Text(QT_TRANSLATE_NOOP("NoteMarksMenu", "Acciaccatura")),
      QKeySequence(Qt::CTRL | Qt::Key_G), [keys] { keys->AwaitGraceLetter(); });
  const auto page = [window] { return window->findChild<QWidget*>(QStringLiteral("Pic1")); };
  add(menu, "nSigla", Text(QT_TRANSLATE_NOOP("NoteMarksMenu", "Sigla d'accordo...")),
      QKeySequence(Qt::CTRL | Qt::Key_K), [&editor, page] { OpenNoteTextEditor(editor, NoteText::kChord, page()); });
  add(menu, "nTesto", Text(QT_TRANSLATE_NOOP("NoteMarksMenu", "Testo...")), QKeySequence(Qt::CTRL | Qt::Key_L),
      [&editor, page] { OpenNoteTextEditor(editor, NoteText::kLyric, page()); });
}

}  // namespace pentara
