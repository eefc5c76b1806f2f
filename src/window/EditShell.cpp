// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/EditShell.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QUndoStack>
#include <QWheelEvent>

#include "app/Editor.h"
#include "edit/KeyNames.h"
#include "edit/KeyboardMap.h"
#include "model/Flags.h"
#include "model/MusicTables.h"
#include "window/MainWindow.h"
#include "window/PageView.h"
#include "window/PianoLayout.h"
#include "window/TypingShortcuts.h"

namespace pentara {

namespace {

// Turns keyboard, mouse and wheel events of the window into calls on the editor. An
// application-wide event filter maps each key to an intent with MapKey and passes it to
// Edits().HandleKey, while the menus merely display the shortcuts. Clicks on the page and on piano
// keys are wrapped so that Shift selects a different edit. The title follows the document through
// the onDocumentChanged callback. Controls are found by object name, so they must exist before the
// shell is built.
constexpr int kWheelNotch = 120;  // angle delta of one wheel step
constexpr int kWheelPixels = 30;  // three small steps of the scroll bar

// Shows a shortcut beside a menu item without making it one: the keyboard goes
// through the window's key filter, which knows the editor's queue.
void ShowShortcut(QAction* action, const QList<QKeySequence>& keys) {
  if (!action) return;
  action->setShortcuts(keys);
  // In this context a shortcut fires only while a widget holding the action has the focus. A
  // window-wide context would let the menu compete with the key filter for the same keys.
  action->setShortcutContext(Qt::WidgetShortcut);
}

void SetUndoText(QAction* action, const QString& prefix, const QString& what) {
  // With the text "nota" the item reads "Annulla nota"; with an empty text it shows the bare
  // prefix.
  action->setText(what.isEmpty() ? prefix : prefix + QLatin1Char(' ') + what);
}

// Keys that act again while held down: moving the selection and the semitone steps.
bool Repeats(KeyAction action) {
  switch (action) {
    case KeyAction::SelectPrevious:
    case KeyAction::SelectNext:
    case KeyAction::ExtendPrevious:
    case KeyAction::ExtendNext:
    case KeyAction::SemitoneUp:
    case KeyAction::SemitoneDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The enabled states are read from the stack once and then follow its signals. The captions start
// bare and gain a description when the stack next reports a text. The lambdas hold the editor by
// reference, so it must outlive the menu.
void AddEditMenu(QMenuBar* menuBar, Editor& editor) {
  QMenu* menu = menuBar->addMenu(QCoreApplication::translate("EditShell", "Modifica"));
  menu->setObjectName(QStringLiteral("nModifica"));
  QUndoStack& stack = editor.Edits().UndoStack();
  QAction* undo = menu->addAction(QCoreApplication::translate("EditShell", "Annulla"));
  undo->setObjectName(QStringLiteral("nUndo"));
  ShowShortcut(undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
  undo->setEnabled(stack.canUndo());
  QAction* redo = menu->addAction(QCoreApplication::translate("EditShell", "Ripeti"));
  redo->setObjectName(QStringLiteral("nRedo"));
  ShowShortcut(redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  redo->setEnabled(stack.canRedo());
  QObject::connect(undo, &QAction::triggered, menu, [&editor] { editor.Edits().Undo(); });
  QObject::connect(redo, &QAction::triggered, menu, [&editor] { editor.Edits().Redo(); });
  QObject::connect(&stack, &QUndoStack::undoTextChanged, undo, [undo](const QString& text) {
    SetUndoText(undo, QCoreApplication::translate("EditShell", "Annulla"), text);
  });
  QObject::connect(&stack, &QUndoStack::redoTextChanged, redo, [redo](const QString& text) {
    SetUndoText(redo, QCoreApplication::translate("EditShell", "Ripeti"), text);
  });
  QObject::connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
  QObject::connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
}

EditShell::EditShell(QMainWindow& window, Editor& editor, PageView* pageFrame)
    : QObject(&window), window_(window), editor_(editor), pageFrame_(pageFrame) {
  ShowShortcuts();
  AddTypingShortcuts(window_);
  TakeShiftClicks();
  // Space must never press a button by accident, nor arrows move the scroll bar.
  for (QPushButton* button : window_.findChildren<QPushButton*>()) button->setFocusPolicy(Qt::NoFocus);
  for (QScrollBar* bar : window_.findChildren<QScrollBar*>()) bar->setFocusPolicy(Qt::NoFocus);
  // There is one callback slot, so this assignment replaces whatever was set before. It captures
  // this shell, which is why the destructor has to clear it.
  editor_.Edits().onDocumentChanged = [this] { UpdateTitle(); };
  // The callback reports only later changes, so the first title is set by hand.
  UpdateTitle();
  // The application filter sees the events of every widget, whichever has the focus;
  // HandleKeyEvent narrows them down to this window.
  qApp->installEventFilter(this);
  if (pageFrame_) {
    pageFrame_->installEventFilter(this);  // the wheel
    // A click on the page, in page pixels whatever the zoom and the scroll value.
    pageFrame_->onPageClick = [this](QPoint at) {
      if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) {
        editor_.Edits().ExtendClickPage(at.x(), at.y());  // Shift+click: the passage to there
      } else {
        editor_.Edits().ClickPage(at.x(), at.y());
      }
    };
  }
}

// Without this, a later document change would call into a destroyed shell. The editor must still
// be alive at this point.
EditShell::~EditShell() { editor_.Edits().onDocumentChanged = nullptr; }

void EditShell::ShowShortcuts() {
  // A name that is not found gives null, which ShowShortcut skips.
  const auto action = [this](const char* name) { return window_.findChild<QAction*>(QString::fromLatin1(name)); };
  ShowShortcut(action("nNew"), {QKeySequence(Qt::CTRL | Qt::Key_N)});
  ShowShortcut(action("nOpen"), {QKeySequence(Qt::CTRL | Qt::Key_O)});
  ShowShortcut(action("nSave"), {QKeySequence(Qt::CTRL | Qt::Key_S)});
  ShowShortcut(action("nSaveAs"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
  ShowShortcut(action("nExit"), {QKeySequence(Qt::CTRL | Qt::Key_Q)});

  const auto tip = [this](const QString& name, const QString& text) {
    if (QWidget* w = window_.findChild<QWidget*>(name)) w->setToolTip(text);
  };
  tip(QStringLiteral("Command4"), QCoreApplication::translate("EditShell", "Cancella nota (Backspace, Canc)"));
  tip(QStringLiteral("Command3"), QCoreApplication::translate("EditShell", "Ascolta (Spazio)"));
  tip(QStringLiteral("Command5"), QCoreApplication::translate("EditShell", "Stop (Spazio)"));
  tip(QStringLiteral("Command2"), QCoreApplication::translate("EditShell", "Stampa (Ctrl+P)"));
  tip(QStringLiteral("Command6"), QCoreApplication::translate("EditShell", "Inserisci Pausa (0, R)"));
  static constexpr const char* kRestNames[kDurationCount] = {
      "Pausa di semicroma", "Pausa di croma", "Pausa di semiminima", "Pausa di minima", "Pausa di semibreve"};
  // The index counts from 0 and the displayed key from 1: i = 2 gives the note box
  // DurationNames[2] with "(3)", and the rest box "Pausa di semiminima (Shift+3)".
  for (int i = 0; i < kDurationCount; ++i) {
    tip(QStringLiteral("Picture46(%1)").arg(i),
        QStringLiteral("%1 (%2)")
            .arg(QCoreApplication::translate("AccessibleControls", DurationNames[static_cast<size_t>(i)]))
            .arg(i + 1));
    tip(QStringLiteral("Picture37(%1)").arg(i),
        QStringLiteral("%1 (Shift+%2)")
            .arg(QCoreApplication::translate("AccessibleControls", kRestNames[i]))
            .arg(i + 1));
  }
  for (const PianoKey& key : PianoKeys) tip(QString::fromLatin1(key.name), KeyTooltip(key.key));
}

// Shift with a click on a piano key inserts the note before the selected event.
void EditShell::TakeShiftClicks() {
  for (const PianoKey& key : PianoKeys) {
    auto* box = window_.findChild<ClickBox*>(QString::fromLatin1(key.name));
    if (!box) continue;
    const int number = key.key;
    // The capture copies the old handler before the assignment replaces it. Calling box->onClick
    // from inside the lambda instead would recurse without end. The handlers must therefore
    // already be set when this runs.
    box->onClick = [this, plain = box->onClick, number] {
      // ClickBox runs onClick when the mouse button is released, so Shift counts as it is held at
      // that moment.
      if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) {
        editor_.Edits().InsertKey(number);
      } else if (plain) {
        plain();
      }
    };
  }
}

void EditShell::UpdateTitle() {
  const QString& path = editor_.Edits().DocumentPath();
  const QString caption = QString::fromLatin1(Editor::kCaption);
  // A partly read score counts only while the document has no path; once there is a path, the last
  // case below applies.
  if (path.isEmpty() && !editor_.PartlyReadName().isEmpty()) {
    window_.setWindowFilePath(QString());
    window_.setWindowTitle(editor_.PartlyReadName() +
                           QCoreApplication::translate("EditShell", " (letto in parte)[*] - ") + caption);
    // Set whatever the Modified flag says, so the star is shown in this state. The title goes
    // first because Qt warns when a window is marked modified and its title has no [*]
    // placeholder.
    window_.setWindowModified(true);
    return;
  }
  if (path.isEmpty()) {
    window_.setWindowFilePath(QString());
    window_.setWindowTitle(caption);
    // The plain caption has no [*] placeholder, so a mark left from the previous document must be
    // cleared.
    window_.setWindowModified(false);
    return;
  }
  window_.setWindowFilePath(path);
  // Qt replaces [*] by a star while the window is modified and removes it otherwise: "brano* - "
  // or "brano - " before the caption.
  window_.setWindowTitle(QFileInfo(path).fileName() + QStringLiteral("[*] - ") + caption);
  window_.setWindowModified(IsOn(editor_.Store().Modified));
}

bool EditShell::HandleKeyEvent(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // Key events also pass through the native window object, which is not a QWidget. Declining them
  // there keeps one key press from being handled twice. Dialogs are widgets with a different
  // window and keep their keys.
  if (!widget || widget->window() != &window_) return false;
  // An open menu or a question box takes its own keys.
  if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const KeyIntent intent = MapKey(key->key(), key->modifiers());
  // Keys without an intent go on to the focused widget.
  if (intent.action == KeyAction::None) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    key->accept();  // delivered as a key press, which is taken below
    return true;
  }
  // A repeat that is not acted on is still swallowed below, so the focused widget does not receive
  // it either.
  if (!key->isAutoRepeat() || Repeats(intent.action)) editor_.Edits().HandleKey(intent);
  return true;
}

bool EditShell::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
      return HandleKeyEvent(watched, event);
    case QEvent::Wheel: {
      if (watched != pageFrame_) return false;
      auto* wheel = static_cast<QWheelEvent*>(event);
      const int steps = wheel->angleDelta().y();
      // A purely horizontal movement is left to the default handling.
      if (steps == 0) return false;
      // Up shows the top of the page: the value rises towards 0.
      StaffPage& page = editor_.Page();
      // Multiplying before dividing keeps small deltas: 60 * 30 / 120 gives 15, while 60 / 120
      // would be 0 in integers. A full notch of 120 moves 30, and deltas smaller than 4 move
      // nothing.
      page.SetScrollValue(page.ScrollValue() + steps * kWheelPixels / kWheelNotch);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace pentara
