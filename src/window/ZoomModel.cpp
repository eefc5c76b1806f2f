// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ZoomModel.h"

#include <algorithm>

#include "window/ZoomScale.h"

namespace pentara {

// Works out the zoom percent and the view from sizes alone, with no widget involved. The room is
// never stored: callers pass it to whatever fits the layout, and must call RoomChanged after a
// resize. fit_ and a whole-page view are never on together, so a new room triggers at most one of
// the two fits. Page sizes that are not given fall back to the designed layout.
ZoomModel::ZoomModel(QSize layout, QSize pageAbove, QSize pageBeside)
    : layout_(layout),
      pageAbove_(pageAbove.isValid() ? pageAbove : layout),
      pageBeside_(pageBeside.isValid() ? pageBeside : layout) {}

QSize ZoomModel::LayoutOf(ZoomView view) const {
  switch (view) {
    case ZoomView::PageAbove:
      return pageAbove_;
    case ZoomView::PageBeside:
      return pageBeside_;
    case ZoomView::Designed:
      break;
  }
  return layout_;
}

void ZoomModel::Restore(const ZoomChoice& choice, QSize room) {
  percent_ = Snap(choice.percent);
  fit_ = choice.fit && !choice.wholePage;
  view_ = ZoomView::Designed;
  // Overwrites the snapped percent: a whole page always takes its percent from the room.
  if (choice.wholePage) FitWholePage(room);
  if (fit_) percent_ = FitPercent(room, layout_);
}

void ZoomModel::ZoomIn() {
  fit_ = false;
  view_ = ZoomView::Designed;
  percent_ = StepUp(percent_);
}

void ZoomModel::ZoomOut() {
  fit_ = false;
  view_ = ZoomView::Designed;
  percent_ = StepDown(percent_);
}

void ZoomModel::ActualSize() {
  fit_ = false;
  view_ = ZoomView::Designed;
  percent_ = 100;
}

void ZoomModel::SetFit(bool on, QSize room) {
  fit_ = on;
  if (!fit_) return;
  view_ = ZoomView::Designed;
  percent_ = FitPercent(room, layout_);
}

void ZoomModel::SetWholePage(bool on, QSize room) {
  if (on) {
    fit_ = false;
    FitWholePage(room);
  } else if (WholePage()) {
    view_ = ZoomView::Designed;
    // A whole page can stand at any percent, so leaving it returns to a step: 137 becomes 125, and
    // 40 becomes 100.
    percent_ = Snap(percent_);
  }
}

void ZoomModel::RoomChanged(QSize room) {
  if (WholePage()) FitWholePage(room);
  if (fit_) percent_ = FitPercent(room, layout_);
}

void ZoomModel::FitWholePage(QSize room) {
  const int above = WholeFitPercent(room, pageAbove_);
  const int beside = WholeFitPercent(room, pageBeside_);
  // Below wins a tie: the designed order of the controls, read top to bottom.
  view_ = beside > above ? ZoomView::PageBeside : ZoomView::PageAbove;
  percent_ = std::max(above, beside);
}

int ZoomModel::WholeFitPercent(QSize room, QSize layout) {
  // Going down from the top makes the first fit the largest. The lower bound is returned untested,
  // so a room too small for it still gets a percent.
  for (int percent = kMaxPercent; percent > kMinWholePagePercent; --percent) {
    const QSize zoomed = ZoomScale(percent).Zoomed(layout);
    if (zoomed.width() <= room.width() && zoomed.height() <= room.height()) return percent;
  }
  return kMinWholePagePercent;
}

int ZoomModel::FitPercent(QSize room, QSize layout) {
  for (int percent = kMaxPercent; percent > kMinFitPercent; percent -= kStep) {
    const QSize zoomed = ZoomScale(percent).Zoomed(layout);
    if (zoomed.width() <= room.width() && zoomed.height() <= room.height()) return percent;
  }
  return kMinFitPercent;
}

int ZoomModel::StepUp(int percent) {
  if (percent < kMinPercent) return kMinPercent;
  // 110 and 100 both go to 125; 400 would give 425 and is capped.
  return std::min(kMaxPercent, (percent / kStep + 1) * kStep);
}

int ZoomModel::StepDown(int percent) {
  if (percent <= kMinPercent) return percent;
  // Rounds up to a step, then takes one off: 110 gives 125 - 25 = 100, and 150 gives 125.
  return std::clamp((percent + kStep - 1) / kStep * kStep - kStep, kMinPercent, kMaxPercent);
}

int ZoomModel::Snap(int percent) {
  // Adding half a step (12) before the division rounds to the nearest: 112 gives 100, 113 gives
  // 125.
  const int nearest = (std::clamp(percent, kMinPercent, kMaxPercent) + kStep / 2) / kStep * kStep;
  return std::clamp(nearest, kMinPercent, kMaxPercent);
}

bool ZoomModel::IsStep(int percent) { return percent >= kMinPercent && percent <= kMaxPercent && percent % kStep == 0; }

}  // namespace pentara
