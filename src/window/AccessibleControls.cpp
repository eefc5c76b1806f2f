// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AccessibleControls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>

#include "app/Editor.h"
#include "edit/EventDescription.h"
#include "edit/KeyNames.h"
#include "model/BarLayout.h"
#include "model/EventSequence.h"
#include "model/MusicTables.h"
#include "window/MainWindow.h"
#include "window/PageView.h"
#include "window/PianoLayout.h"

namespace pentara {

namespace {

// Set by NameControls and read by MakeInterface. Qt caches the interface it makes for an object,
// so the role must be set before the widget is first queried.
const char* const kRoleProperty = "pentaraAccessibleRole";
// Holds a number: the duration index for a note selector, kDurationCount plus the index for a rest
// selector. With the five values named below, rest 2 is stored as 7.
const char* const kSelectorGroupProperty = "pentaraSelectorGroup";  // "note" or "rest"

// Finds the controls through the widget's top-level window, which works because AccessibleControls
// is a child object of the main window. Null for a widget in a window that has none.
AccessibleControls* ControlsOf(const QWidget* widget) {
  return widget ? widget->window()->findChild<AccessibleControls*>() : nullptr;
}

// A painted box that acts as a button (a piano key) or a radio button (a value).
class AccessibleBox : public QAccessibleWidget {
 public:
  AccessibleBox(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = true;
    if (role() == QAccessible::RadioButton) {
      s.checkable = true;
      const AccessibleControls* controls = ControlsOf(widget());
      // Asked anew on each query, so there is no second copy of the choice to keep in step.
      s.checked = controls && controls->IsChosen(widget());
    }
    return s;
  }

  QStringList actionNames() const override { return {pressAction()}; }

  // The cast relies on NameControls giving the button and radio roles to ClickBox widgets only.
  // Pressing runs the box's own click handler; the handler is tested because calling an empty one
  // would throw.
  void doAction(const QString& action) override {
    auto* box = static_cast<ClickBox*>(widget());
    if (action == pressAction() && box->onClick) box->onClick();
  }
};

// One event of the page.
class AccessibleEventItem : public QAccessibleInterface {
 public:
  // The item stores no index. It finds its place in the controls' list when asked, so its name and
  // state follow whatever event stands there now.
  AccessibleEventItem(AccessibleControls& controls) : controls_(controls) {}

  bool isValid() const override { return controls_.Page() != nullptr; }
  // An event has no QObject behind it, which is why Item() registers these interfaces by hand and
  // keeps their ids.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(controls_.Page()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return {};
    return controls_.ItemName(Index());
  }
  void setText(QAccessible::Text, const QString&) override {}
  // Each event reports the rectangle of the whole page, not its own place on it; childAt()
  // accordingly finds no event by position.
  QRect rect() const override {
    const PageView* page = controls_.Page();
    return page ? QRect(page->mapToGlobal(QPoint(0, 0)), page->size()) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    const int index = Index();
    s.selectable = true;
    s.focusable = true;
    const bool current = index >= 1 && index == controls_.CurrentItem();
    s.selected = current;
    s.active = current;
    s.focused = current && controls_.PageHasFocus();
    // Index 0 means the item is no longer in the controls' list.
    s.invisible = index < 1;
    return s;
  }

 private:
  int Index() const { return controls_.IndexOfItem(this); }
  AccessibleControls& controls_;
};

// The page: a list of the events.
class AccessiblePage : public QAccessibleWidget {
 public:
  explicit AccessiblePage(QWidget* widget) : QAccessibleWidget(widget, QAccessible::List) {}

  int childCount() const override {
    const AccessibleControls* controls = ControlsOf(widget());
    return controls ? controls->ItemCount() : 0;
  }
  // Children count from 0 but items from 1, so child 0 is Item(1). The way back subtracts 1, which
  // turns IndexOfItem's 0 for an unknown item into the -1 Qt expects.
  QAccessibleInterface* child(int index) const override {
    AccessibleControls* controls = ControlsOf(widget());
    return controls ? controls->Item(index + 1) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const AccessibleControls* controls = ControlsOf(widget());
    return controls ? controls->IndexOfItem(child) - 1 : -1;
  }
  QAccessibleInterface* focusChild() const override {
    AccessibleControls* controls = ControlsOf(widget());
    // Without keyboard focus on the page, or with no events, there is no focused child.
    if (!controls || !widget()->hasFocus() || controls->CurrentItem() < 1) return nullptr;
    return controls->Item(controls->CurrentItem());
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = true;
    return s;
  }
};

// Called by Qt for objects of every kind. Returning null leaves the object to the other factories,
// so widgets without the role property keep their standard interface.
QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  const QByteArray role = widget->property(kRoleProperty).toByteArray();
  if (role.isEmpty()) return nullptr;
  if (role == "button") return new AccessibleBox(widget, QAccessible::Button);
  if (role == "radio") return new AccessibleBox(widget, QAccessible::RadioButton);
  if (role == "list") return new AccessiblePage(widget);
  return nullptr;
}

// QT_TRANSLATE_NOOP only marks a text for the translation tools; the lookup happens here, under
// the same context name.
QString Translated(const char* text) { return QCoreApplication::translate("AccessibleControls", text); }

// Both name tables are indexed by selector index, from the shortest value to the longest, and must
// keep that order.
constexpr const char* kRestNames[kDurationCount] = {QT_TRANSLATE_NOOP("AccessibleControls", "Pausa di semicroma"),
                                                    QT_TRANSLATE_NOOP("AccessibleControls", "Pausa di croma"),
                                                    QT_TRANSLATE_NOOP("AccessibleControls", "Pausa di semiminima"),
                                                    QT_TRANSLATE_NOOP("AccessibleControls", "Pausa di minima"),
                                                    QT_TRANSLATE_NOOP("AccessibleControls", "Pausa di semibreve")};
constexpr const char* kNoteNames[kDurationCount] = {
    QT_TRANSLATE_NOOP("AccessibleControls", "Semicroma"), QT_TRANSLATE_NOOP("AccessibleControls", "Croma"),
    QT_TRANSLATE_NOOP("AccessibleControls", "Semiminima"), QT_TRANSLATE_NOOP("AccessibleControls", "Minima"),
    QT_TRANSLATE_NOOP("AccessibleControls", "Semibreve")};

}  // namespace

// The window must already hold its controls, since NameControls looks them up by object name.
// Property changes lead to PageChanged as well, because the metre decides the bar number in an
// event's name.
AccessibleControls::AccessibleControls(QMainWindow& window, Editor& editor, PageView* page)
    : QObject(&window), window_(window), editor_(editor), page_(page) {
  setObjectName(QStringLiteral("accessibleControls"));
  QAccessible::installFactory(&MakeInterface);
  NameControls();
  connect(&editor_.Document(), &ScoreDocument::EventsChanged, this, [this] { PageChanged(); });
  connect(&editor_.Document(), &ScoreDocument::PropertiesChanged, this, [this] { PageChanged(); });
}

AccessibleControls::~AccessibleControls() {
  // The items hold a reference to this object, so they have to be deleted before it goes.
  DropItemsFrom(0);
  QAccessible::removeFactory(&MakeInterface);
}

void AccessibleControls::NameControls() {
  if (QWidget* client = window_.centralWidget()) {
    client->setAccessibleName(Translated(QT_TRANSLATE_NOOP("AccessibleControls", "Pentara")));
  }
  if (page_) {
    page_->setProperty(kRoleProperty, QByteArrayLiteral("list"));
    page_->setAccessibleName(Translated(QT_TRANSLATE_NOOP("AccessibleControls", "Pagina")));
    page_->setFocusPolicy(Qt::StrongFocus);
  }
  for (QScrollBar* bar : window_.findChildren<QScrollBar*>()) {
    bar->setAccessibleName(Translated(QT_TRANSLATE_NOOP("AccessibleControls", "Scorrimento della pagina")));
  }
  for (const PianoKey& key : PianoKeys) {
    auto* box = window_.findChild<ClickBox*>(QString::fromLatin1(key.name));
    // A key without a box in the window is skipped.
    if (!box) continue;
    box->setProperty(kRoleProperty, QByteArrayLiteral("button"));
    box->setAccessibleName(KeyTooltip(key.key));
    // TabFocus makes the box reachable from the keyboard, while a mouse click on it leaves the
    // focus where it was.
    box->setFocusPolicy(Qt::TabFocus);
  }
  for (int i = 0; i < kDurationCount; ++i) {
    const auto name = [](const char* form, int n) { return QString::fromLatin1(form).arg(n); };
    if (auto* box = window_.findChild<ClickBox*>(name("Picture46(%1)", i))) {
      box->setProperty(kRoleProperty, QByteArrayLiteral("radio"));
      box->setProperty(kSelectorGroupProperty, i);
      box->setAccessibleName(Translated(kNoteNames[i]));
      box->setFocusPolicy(Qt::TabFocus);
    }
    if (auto* box = window_.findChild<ClickBox*>(name("Picture37(%1)", i))) {
      box->setProperty(kRoleProperty, QByteArrayLiteral("radio"));
      box->setProperty(kSelectorGroupProperty, kDurationCount + i);
      box->setAccessibleName(Translated(kRestNames[i]));
      box->setFocusPolicy(Qt::TabFocus);
    }
  }
  for (QPushButton* button : window_.findChildren<QPushButton*>()) button->setFocusPolicy(Qt::TabFocus);
  // Start from the editor's current selectors, so that the first SelectorsChanged reports only a
  // real change.
  shownNoteIndex_ = editor_.Entry().NoteSelectorIndex;
  shownRestIndex_ = editor_.Entry().RestSelectorIndex;
}

// The editor keeps a note index and a rest index side by side, but only one selector may appear
// checked. restsChosenLast_ picks the group: with five values, stored 7 is chosen when rests came
// last and RestSelectorIndex is 7 - 5 = 2.
bool AccessibleControls::IsChosen(const QWidget* selector) const {
  const QVariant group = selector->property(kSelectorGroupProperty);
  // A box without the property, such as a piano key, is not a selector.
  if (!group.isValid()) return false;
  const int value = group.toInt();
  const EntryState& entry = editor_.Entry();
  if (value < kDurationCount) return !restsChosenLast_ && value == entry.NoteSelectorIndex;
  return restsChosenLast_ && value - kDurationCount == entry.RestSelectorIndex;
}

void AccessibleControls::SelectorsChanged() {
  const EntryState& entry = editor_.Entry();
  if (entry.NoteSelectorIndex == shownNoteIndex_ && entry.RestSelectorIndex == shownRestIndex_) return;
  if (entry.RestSelectorIndex != shownRestIndex_) restsChosenLast_ = true;
  // Tested after the rests, so the note group wins when both indices changed at once.
  if (entry.NoteSelectorIndex != shownNoteIndex_) restsChosenLast_ = false;
  shownNoteIndex_ = entry.NoteSelectorIndex;
  shownRestIndex_ = entry.RestSelectorIndex;
  // The fields above are updated even when no assistive tool is listening, so IsChosen stays right
  // if one starts later.
  if (!QAccessible::isActive()) return;
  for (ClickBox* box : window_.findChildren<ClickBox*>()) {
    if (!box->property(kSelectorGroupProperty).isValid()) continue;
    QAccessible::State changed;
    // This marks which state changed, not its new value; the listener then reads state(). The
    // event goes to every selector, as one of them has also lost its check.
    changed.checked = true;
    QAccessibleStateChangeEvent event(box, changed);
    QAccessible::updateAccessibility(&event);
  }
}

int AccessibleControls::ItemCount() const { return editor_.Store().EventCount(); }

QString AccessibleControls::ItemName(int index) const {
  const ScoreEventStore& store = editor_.Store();
  if (index < 1 || index > store.EventCount()) return {};
  const ScoreEvent& event = store[index];
  int bar = 0;
  // Without a metre there are no bars to count, and bar stays 0.
  if (store.Properties.metre.beats != 0) {
    const BarLayout layout = LayOutBars(EventSequence(store), store.Properties);
    // Items count from 1 and the layout from 0: item 3 takes its bar from events[2].
    if (static_cast<size_t>(index - 1) < layout.events.size()) bar = layout.events[static_cast<size_t>(index - 1)].bar;
  }
  return DescribeEvent(event.EventKey, event.EventDuration, event.Extras, bar);
}

int AccessibleControls::CurrentItem() const {
  const int count = ItemCount();
  const int selected = editor_.Document().Selection().Index();
  if (selected >= 1 && selected <= count) return selected;
  // For an empty score this is 0, which callers take as no current event.
  return count;  // without a selection, the last event entered
}

bool AccessibleControls::PageHasFocus() const { return page_ && page_->hasFocus(); }

// Creates interfaces only when they are first asked for, filling the list up to the index: with
// two registered, Item(5) adds three. QAccessible owns them; itemIds_ keeps the ids in event
// order.
QAccessibleInterface* AccessibleControls::Item(int index) {
  if (index < 1 || index > ItemCount()) return nullptr;
  while (static_cast<int>(itemIds_.size()) < index) {
    itemIds_.push_back(QAccessible::registerAccessibleInterface(new AccessibleEventItem(*this)));
  }
  return QAccessible::accessibleInterface(itemIds_[static_cast<size_t>(index - 1)]);
}

// Searches the registered items and gives a position from 1, or 0 for an interface that is not one
// of them.
int AccessibleControls::IndexOfItem(const QAccessibleInterface* item) const {
  for (size_t i = 0; i < itemIds_.size(); ++i) {
    if (QAccessible::accessibleInterface(itemIds_[i]) == item) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Removes from the end, so that the remaining items keep their positions.
void AccessibleControls::DropItemsFrom(int count) {
  while (static_cast<int>(itemIds_.size()) > count) {
    QAccessible::deleteAccessibleInterface(itemIds_.back());
    itemIds_.pop_back();
  }
}

void AccessibleControls::PageChanged() {
  const int count = ItemCount();
  const int current = CurrentItem();
  const QString name = current >= 1 ? ItemName(current) : QString();
  // Nothing a listener would be told has changed. Comparing the name as well catches an edit to
  // the current event that leaves count and position alone.
  if (count == shownCount_ && current == shownCurrent_ && name == shownName_) return;
  const bool itemsChanged = count != shownCount_;
  shownCount_ = count;
  shownCurrent_ = current;
  shownName_ = name;
  // Done before the test for a listener, so that items beyond the end of the score go away in any
  // case.
  if (count < static_cast<int>(itemIds_.size())) DropItemsFrom(count);
  if (!QAccessible::isActive() || !page_) return;
  // The list is reported as rearranged only when the number of events changed, not when the
  // selection moved or an event was edited.
  if (itemsChanged) {
    QAccessibleEvent reorder(page_, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
  }
  if (current >= 1) Announce(current);
}

// Uses page_ without a test; PageChanged has already returned when there is no page.
void AccessibleControls::Announce(int index) {
  QAccessibleInterface* item = Item(index);
  if (!item) return;
  QAccessibleEvent nameChanged(item, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nameChanged);
  QAccessible::State changed;
  changed.selected = true;
  changed.focused = true;
  QAccessibleStateChangeEvent stateChanged(item, changed);
  QAccessible::updateAccessibility(&stateChanged);
  // Focus is reported only while the page has it, so that entering notes from another control does
  // not pull a screen reader away from that control.
  if (page_->hasFocus()) {
    QAccessibleEvent focus(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

}  // namespace pentara
