// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window side of editing: the computer keyboard wherever the focus is, clicks
// and the wheel on the page, the "Modifica" menu, the shortcuts shown in menus and
// tooltips, the piano keys' names, Shift+click on a key and the window title.
#include <QObject>

class QMainWindow;
class QMenuBar;
class QWidget;

namespace pentara {

class Editor;
class PageView;

// Adds "Modifica" with "Annulla" and "Ripeti" to the menu bar.
void AddEditMenu(QMenuBar* menuBar, Editor& editor);

class EditShell : public QObject {
 public:
  // `pageFrame` is the page frame Pic1. The shell is a child of the window.
  EditShell(QMainWindow& window, Editor& editor, PageView* pageFrame);
  ~EditShell() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowShortcuts();
  void TakeShiftClicks();
  void UpdateTitle();
  bool HandleKeyEvent(QObject* watched, QEvent* event);

  QMainWindow& window_;
  Editor& editor_;
  PageView* pageFrame_;
};

}  // namespace pentara
