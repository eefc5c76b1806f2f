// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader finds in the main window. The piano keys and the value
// selectors are painted boxes: they are given the roles of a push button and a
// radio button, their names ("Do4 (C4)", "Semiminima") and the checked state of
// the chosen value. The page is a list whose items are the events, spoken as
// "Do4 semiminima, battuta 1"; the selected event is its current item, and an
// entered, changed or selected note is announced as a focus change of its item.
#include <QObject>
#include <QString>
#include <vector>

class QAccessibleInterface;
class QMainWindow;
class QWidget;

namespace pentara {

class Editor;
class PageView;

class AccessibleControls : public QObject {
  Q_OBJECT

 public:
  // Names every control of `window` and takes over the accessibility of its
  // painted boxes and of the page. Build it after every control exists.
  AccessibleControls(QMainWindow& window, Editor& editor, PageView* page);
  ~AccessibleControls() override;

  // The page was redrawn: the events, or the selected one, may have changed.
  void PageChanged();
  // A note or rest value was chosen.
  void SelectorsChanged();

  // The list items: the number of events and the spoken name of event i (1-based).
  int ItemCount() const;
  QString ItemName(int index) const;
  int CurrentItem() const;
  bool PageHasFocus() const;
  QAccessibleInterface* Item(int index);
  int IndexOfItem(const QAccessibleInterface* item) const;
  PageView* Page() const { return page_; }
  // The selector of this name is the chosen value of the group chosen last.
  bool IsChosen(const QWidget* selector) const;

 private:
  void NameControls();
  void DropItemsFrom(int count);
  void Announce(int index);

  QMainWindow& window_;
  Editor& editor_;
  PageView* page_;
  std::vector<unsigned> itemIds_;  // registered item interfaces by index - 1
  int shownCount_ = -1;
  int shownCurrent_ = -1;
  QString shownName_;
  bool restsChosenLast_ = false;
  int shownNoteIndex_ = -1;
  int shownRestIndex_ = -1;
};

}  // namespace pentara
