// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ZoomedLayout.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSignalBlocker>
#include <algorithm>

#include "render/StaffPage.h"
#include "window/MainWindow.h"
#include "window/PageView.h"
#include "window/ZoomScale.h"

namespace pentara {

namespace {

// Room to the right of and below the controls, so that the layout does not touch
// the window's edge: with it the layout just fills the window's designed size.
constexpr int kRightMargin = 15;
constexpr int kBottomMargin = 8;

// Measures from the client's origin, not from the leftmost control, so the designed left and top
// margins stay part of the size. QRect::right() is the last pixel inside, hence the + 1: a control
// at x 10 and 100 wide ends at 109 and gives 109 + 1 + 15 = 125. An empty list gives the margins
// alone, 15 x 8.
QSize LayoutSize(const std::vector<QRect>& rects) {
  QRect bounds;
  for (const QRect& r : rects) bounds = bounds.united(r);
  return {bounds.right() + 1 + kRightMargin, bounds.bottom() + 1 + kBottomMargin};
}

// The key-name label is spaced for a narrow font: its letter spacing is fitted
// so that the text fills the label's width, at every size.
QFont FittedLabelFont(QFont font, const QLabel& label, const ZoomScale& zoom) {
  // The natural width has to be measured at normal spacing, or the spacing already in the font
  // would be counted twice.
  font.setLetterSpacing(QFont::PercentageSpacing, 100.0);
  const int natural = QFontMetrics(font).horizontalAdvance(label.text());
  const int room = label.width() - zoom.Zoomed(4);
  // Only narrows: text 120 wide in a room of 96 gets 80 % spacing, and text that fits stays at 100
  // %.
  if (natural > room && natural > 0) font.setLetterSpacing(QFont::PercentageSpacing, 100.0 * room / natural);
  return font;
}

// The room between the page's scroll bar and the controls put beside the page.
constexpr int kBesideGap = 16;

// Hidden on purpose, as the glyph buffers and the unused button; a child of a
// window not shown yet is hidden too, without that.
bool ExplicitlyHidden(const QWidget& w) {
  return w.testAttribute(Qt::WA_WState_Hidden) && w.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

}  // namespace

ZoomedLayout::ZoomedLayout(QMainWindow& window, QWidget* client)
    : QObject(&window), client_(client), area_(new QScrollArea(&window)), model_(QSize()) {
  // The designed geometry of every control the user sees; the hidden glyph
  // buffers size themselves to their pictures and are never shown.
  std::vector<QRect> rects;
  std::vector<QRect> above;
  std::vector<QRect> beside;
  // Direct children only: anything nested deeper moves with its parent and would be shifted twice.
  for (QWidget* child : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const bool hidden = ExplicitlyHidden(*child);
    if (hidden && qobject_cast<QLabel*>(child)) continue;
    const bool text = qobject_cast<QAbstractButton*>(child) || qobject_cast<QLabel*>(child);
    // All three places start as the designed one, so a control that PlaceAroundWholePage leaves
    // alone stands at the same spot in every view.
    placed_.push_back({child, child->geometry(), child->geometry(), child->geometry(), child->font(), text});
    // A hidden control that is no label is still placed and scaled with the rest, but does not
    // enlarge the layout.
    if (!hidden) rects.push_back(child->geometry());
  }
  // Needs placed_ complete, and must come before the model is built, which takes its sizes for the
  // two whole-page views from the lists filled here.
  PlaceAroundWholePage(above, beside);
  model_ = ZoomModel(LayoutSize(rects), LayoutSize(above), LayoutSize(beside));
  client_->resize(model_.Layout());

  area_->setObjectName(QStringLiteral("zoomArea"));
  area_->setFrameShape(QFrame::NoFrame);
  area_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  area_->setBackgroundRole(QPalette::Window);
  area_->viewport()->setBackgroundRole(QPalette::Window);
  // The client keeps the size Apply gives it; a resizable content would be stretched to the
  // viewport instead.
  area_->setWidgetResizable(false);
  // Takes the client out undeleted, so that the scroll area can adopt it; setCentralWidget
  // disposes of a central widget it replaces.
  window.takeCentralWidget();
  area_->setWidget(client_);
  window.setCentralWidget(area_);
  area_->installEventFilter(this);
  BuildMenu(window);
}

void ZoomedLayout::PlaceAroundWholePage(std::vector<QRect>& above, std::vector<QRect>& beside) {
  QRect frame;
  for (const Placed& p : placed_) {
    if (dynamic_cast<PageView*>(p.widget)) frame = p.logical;
  }
  // Without a page frame there is nothing to grow, and every view keeps the designed places.
  if (frame.isNull()) return;
  const int taller = StaffPage::kPageRows - StaffPage::kFrameHeight;
  // The frame and what stands beside it at its full height (the scroll bar) grow
  // to a page; the controls below the frame are the ones that move.
  QRect top;
  QRect below;
  for (const Placed& p : placed_) {
    if (ExplicitlyHidden(*p.widget)) continue;
    (p.logical.top() > frame.bottom() ? below : top) |= p.logical;
  }
  // The controls below the frame move as one block, keeping their places relative to each other:
  // its left edge goes 16 pixels right of the upper block, its top level with that block's top.
  // With the upper block at x 10 to 409 and y 10, and the lower one at (10, 300), the shift is
  // (409 + 1 + 16 - 10, 10 - 300) = (416, -290).
  const QPoint besideShift(top.right() + 1 + kBesideGap - below.left(), top.top() - below.top());
  for (Placed& p : placed_) {
    if (p.logical.top() > frame.bottom()) {
      p.pageAbove = p.logical.translated(0, taller);
      p.pageBeside = p.logical.translated(besideShift);
    } else if (p.logical.top() == frame.top() && p.logical.height() == frame.height()) {
      // Exactly the frame's top and height marks what grows with the page; anything else beside
      // the frame keeps its designed place.
      p.pageAbove = p.pageBeside = p.logical.adjusted(0, 0, 0, taller);
    }
    // Hidden controls have been given their places above, but count for neither layout's size.
    if (ExplicitlyHidden(*p.widget)) continue;
    above.push_back(p.pageAbove);
    beside.push_back(p.pageBeside);
  }
}

void ZoomedLayout::BuildMenu(QMainWindow& window) {
  auto* menu = new QMenu(QCoreApplication::translate("ZoomedLayout", "Visualizza"), window.menuBar());
  menu->setObjectName(QStringLiteral("nView"));
  // The menu to stand before is found by its object name, which a translation does not change;
  // without it the new menu goes last.
  QMenu* info = window.menuBar()->findChild<QMenu*>(QStringLiteral("nAout"));
  if (info) {
    window.menuBar()->insertMenu(info->menuAction(), menu);
  } else {
    window.menuBar()->addMenu(menu);
  }
  // The caption arrives untranslated and is looked up here at run time; QT_TRANSLATE_NOOP at the
  // calls only marks the literals for the translation tools.
  const auto add = [this, menu](const char* name, const char* caption, const QList<QKeySequence>& keys,
                                void (ZoomedLayout::*command)()) {
    QAction* action = menu->addAction(QCoreApplication::translate("ZoomedLayout", caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
    return action;
  };
  add("nZoomIn", QT_TRANSLATE_NOOP("ZoomedLayout", "Ingrandisci"),
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &ZoomedLayout::ZoomIn);
  add("nZoomOut", QT_TRANSLATE_NOOP("ZoomedLayout", "Riduci"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
      &ZoomedLayout::ZoomOut);
  add("nActualSize", QT_TRANSLATE_NOOP("ZoomedLayout", "Dimensione reale"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
      &ZoomedLayout::ActualSize);
  menu->addSeparator();
  fitAction_ = menu->addAction(QCoreApplication::translate("ZoomedLayout", "Adatta alla finestra"));
  fitAction_->setObjectName(QStringLiteral("nFitWindow"));
  fitAction_->setCheckable(true);
  // Set before the connection below, so that building the menu does not count as a choice by the
  // user.
  fitAction_->setChecked(model_.Fit());
  connect(fitAction_, &QAction::toggled, this, [this](bool on) { SetFit(on); });
  wholePageAction_ = menu->addAction(QCoreApplication::translate("ZoomedLayout", "Pagina intera"));
  wholePageAction_->setObjectName(QStringLiteral("nWholePage"));
  wholePageAction_->setCheckable(true);
  wholePageAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_9));
  connect(wholePageAction_, &QAction::toggled, this, [this](bool on) { SetWholePage(on); });
}

// Goes through Apply and not Chosen: the restored choice is shown but not reported back to
// onChosen.
void ZoomedLayout::Start(const ZoomChoice& choice, std::function<void(const ZoomChoice&)> onChosen) {
  onChosen_ = std::move(onChosen);
  model_.Restore(choice, Room());
  Apply();
}

// maximumViewportSize counts the viewport as if no scroll bar were shown. The room therefore does
// not change when a zoom makes the bars come or go, which could otherwise send a fitted zoom back
// and forth.
QSize ZoomedLayout::Room() const { return area_->maximumViewportSize(); }

void ZoomedLayout::ZoomIn() {
  model_.ZoomIn();
  Chosen();
}

void ZoomedLayout::ZoomOut() {
  model_.ZoomOut();
  Chosen();
}

void ZoomedLayout::ActualSize() {
  model_.ActualSize();
  Chosen();
}

void ZoomedLayout::SetFit(bool on) {
  if (on == model_.Fit()) return;
  model_.SetFit(on, Room());
  Chosen();
}

void ZoomedLayout::SetWholePage(bool on) {
  if (on == model_.WholePage()) return;
  model_.SetWholePage(on, Room());
  Chosen();
}

// The common end of every menu command. A new percent that comes from resizing the window calls
// Apply alone, so it is not reported as a choice.
void ZoomedLayout::Chosen() {
  Apply();
  if (onChosen_) onChosen_(model_.Choice());
}

bool ZoomedLayout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == area_ && event->type() == QEvent::Resize && (model_.Fit() || model_.WholePage())) {
    model_.RoomChanged(Room());
    Apply();
  }
  // The resize is only observed; the scroll area must still receive it to lay out its viewport.
  return false;
}

void ZoomedLayout::Apply() {
  {
    // Without the blockers setChecked would emit toggled and lead back into SetFit or
    // SetWholePage. The check marks are set before the early return below, because fitting can be
    // switched off while percent and view stay the same.
    const QSignalBlocker block(fitAction_);
    fitAction_->setChecked(model_.Fit());
    const QSignalBlocker blockWhole(wholePageAction_);
    wholePageAction_->setChecked(model_.WholePage());
  }
  const int percent = model_.Percent();
  const ZoomView view = model_.View();
  // The first values, 100 and Designed, describe the controls as built, so starting with that
  // choice touches no widget.
  if (percent == applied_ && view == appliedView_) return;
  applied_ = percent;
  appliedView_ = view;
  const ZoomScale zoom(percent);
  for (const Placed& p : placed_) {
    if (auto* page = dynamic_cast<PageView*>(p.widget)) {
      page->SetWholePage(view != ZoomView::Designed);
      page->SetZoom(percent);
    }
    if (auto* box = dynamic_cast<ClickBox*>(p.widget)) box->SetZoom(percent);
    // Computed from the designed geometry each time, as the font is below, so rounding does not
    // add up over repeated zooming.
    p.widget->setGeometry(zoom.Zoomed(p.In(view)));
    if (!p.scaleFont) continue;
    QFont font = p.font;
    // A QFont holds its size either in points or in pixels and reports -1 for the other. Pixel
    // sizes are whole numbers and must stay above zero, hence the floor of 1.
    if (font.pointSizeF() > 0) {
      font.setPointSizeF(font.pointSizeF() * zoom.Factor());
    } else if (font.pixelSize() > 0) {
      font.setPixelSize(std::max(1, zoom.Zoomed(font.pixelSize())));
    }
    auto* label = qobject_cast<QLabel*>(p.widget);
    const bool spaced = p.font.letterSpacingType() == QFont::PercentageSpacing && p.font.letterSpacing() != 100.0;
    // Has to follow setGeometry, because FittedLabelFont reads the label's new width.
    p.widget->setFont(label && spaced ? FittedLabelFont(font, *label, zoom) : font);
  }
  client_->resize(zoom.Zoomed(model_.Layout()));
}

}  // namespace pentara
