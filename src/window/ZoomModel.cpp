// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ZoomModel.h"

#include <algorithm>

#include "window/ZoomScale.h"

namespace pentara {

ZoomModel::ZoomModel(QSize layout) : layout_(layout) {}

void ZoomModel::Restore(const ZoomChoice& choice, QSize room) {
  percent_ = Snap(choice.percent);
  fit_ = choice.fit;
  if (fit_) percent_ = FitPercent(room, layout_);
}

void ZoomModel::ZoomIn() {
  fit_ = false;
  percent_ = StepUp(percent_);
}

void ZoomModel::ZoomOut() {
  fit_ = false;
  percent_ = StepDown(percent_);
}

void ZoomModel::ActualSize() {
  fit_ = false;
  percent_ = 100;
}

void ZoomModel::SetFit(bool on, QSize room) {
  fit_ = on;
  if (fit_) percent_ = FitPercent(room, layout_);
}

void ZoomModel::RoomChanged(QSize room) {
  if (fit_) percent_ = FitPercent(room, layout_);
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
  return std::min(kMaxPercent, (percent / kStep + 1) * kStep);
}

int ZoomModel::StepDown(int percent) {
  if (percent <= kMinPercent) return percent;
  return std::clamp((percent + kStep - 1) / kStep * kStep - kStep, kMinPercent, kMaxPercent);
}

int ZoomModel::Snap(int percent) {
  const int nearest = (std::clamp(percent, kMinPercent, kMaxPercent) + kStep / 2) / kStep * kStep;
  return std::clamp(nearest, kMinPercent, kMaxPercent);
}

bool ZoomModel::IsStep(int percent) { return percent >= kMinPercent && percent <= kMaxPercent && percent % kStep == 0; }

}  // namespace pentara
