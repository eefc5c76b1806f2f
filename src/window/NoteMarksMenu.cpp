// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/NoteMarksMenu.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <algorithm>
#include <map>
#include <memory>

#include "app/EditController.h"
#include "app/Editor.h"
#include "app/GraceNoteEntry.h"
#include "app/MarkCommands.h"
#include "edit/KeyboardMap.h"
#include "window/NoteTextEditor.h"
#include "window/PianoLayout.h"
#include "window/SynthStatus.h"

namespace pentara {

namespace {

QString Text(const char* source) { return QCoreApplication::translate("NoteMarksMenu", source); }

// The marks' keys typed anywhere in the window trigger their menu items (a
// shortcut alone would wait for the window to be active, as the entry keys do
// not). While a grace note is armed (Ctrl+G), a note letter goes on to the
// entry keys, which enter it as the grace note, and so do the piano's clicks;
// any other key, or a click anywhere else in the window, gives up on it first
// and then does what it does.
class NoteMarkKeys : public QObject {
 public:
  NoteMarkKeys(QWidget* window, GraceNoteEntry& grace, QObject* parent)
      : QObject(parent), window_(window), grace_(grace) {
    qApp->installEventFilter(this);
  }
  // A key typed with or without Shift; a Ctrl key with exactly the modifiers of `key`.
  void Add(const QKeySequence& key, QAction* action) {
    const QKeyCombination combination = key[0];
    if (combination.keyboardModifiers() & Qt::ControlModifier) {
      ctrlActions_[combination.toCombined()] = action;
    } else {
      actions_[combination.key()] = action;
    }
  }
  // Arms the grace note. The filter moves in front of the entry keys' own, so
  // that a key which gives up on it does so before they take that key.
  void ArmGraceNote() {
    grace_.Arm();
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool press = event->type() == QEvent::KeyPress;
    const bool mouse = event->type() == QEvent::MouseButtonPress;
    if (!press && !mouse && event->type() != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_) return false;
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return false;
    if (mouse) {
      if (grace_.Armed() && !IsPianoKey(*widget)) grace_.Disarm();
      return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (press && grace_.Armed() && !KeepsGraceNote(*key, *widget)) grace_.Disarm();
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

  // A note letter, a modifier alone on the way to one, or the key that presses
  // the piano key with the focus.
  static bool KeepsGraceNote(const QKeyEvent& key, const QWidget& focus) {
    switch (key.key()) {
      case Qt::Key_Shift:
      case Qt::Key_Control:
      case Qt::Key_Alt:
      case Qt::Key_Meta:
        return true;
      case Qt::Key_Space:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (IsPianoKey(focus)) return true;
        break;
      default:
        break;
    }
    return MapKey(key.key(), key.modifiers()).action == KeyAction::Note;
  }

  static bool IsPianoKey(const QWidget& widget) {
    const QString name = widget.objectName();
    return std::any_of(PianoKeys.begin(), PianoKeys.end(),
                       [&name](const PianoKey& key) { return name == QLatin1String(key.name); });
  }

  QWidget* window_;
  GraceNoteEntry& grace_;
  std::map<int, QAction*> actions_;
  std::map<int, QAction*> ctrlActions_;
};

// The status bar shows "Acciaccatura" while a grace note is armed. It is hidden
// otherwise (outside insert mode), so that the window keeps its layout.
void ShowGraceNoteArmed(QMainWindow& window, bool armed) {
  QStatusBar* status = window.statusBar();
  auto* sign = status->findChild<QLabel*>(QStringLiteral("graceArmed"));
  if (!sign) {
    sign = new QLabel(Text(QT_TRANSLATE_NOOP("NoteMarksMenu", "Acciaccatura: la nota seguente")), status);
    sign->setObjectName(QStringLiteral("graceArmed"));
    status->addPermanentWidget(sign);
  }
  sign->setVisible(armed);
  const auto* insertSign = window.findChild<QLabel*>(QStringLiteral("insertMode"));
  status->setVisible(armed || (insertSign && !insertSign->isHidden()) || HasSynthNotice(*status));
}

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
  GraceNoteEntry& grace = editor.Edits().GraceNotes();
  auto* keys = new NoteMarkKeys(window, grace, menu);
  // The editor may outlive the window.
  grace.onArmedChanged = [main = QPointer<QMainWindow>(qobject_cast<QMainWindow*>(window))](bool armed) {
    if (main) ShowGraceNoteArmed(*main, armed);
  };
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
  // Ctrl+G, then the note: a letter, a piano key or a note played on the keyboard.
  add(menu, "nAcciaccatura", Text(QT_TRANSLATE_NOOP("NoteMarksMenu", "Acciaccatura")),
      QKeySequence(Qt::CTRL | Qt::Key_G), [keys] { keys->ArmGraceNote(); });
  const auto page = [window] { return window->findChild<QWidget*>(QStringLiteral("Pic1")); };
  add(menu, "nSigla", Text(QT_TRANSLATE_NOOP("NoteMarksMenu", "Sigla d'accordo...")),
      QKeySequence(Qt::CTRL | Qt::Key_K), [&editor, page] { OpenNoteTextEditor(editor, NoteText::kChord, page()); });
  add(menu, "nTesto", Text(QT_TRANSLATE_NOOP("NoteMarksMenu", "Testo...")), QKeySequence(Qt::CTRL | Qt::Key_L),
      [&editor, page] { OpenNoteTextEditor(editor, NoteText::kLyric, page()); });
}

}  // namespace pentara
