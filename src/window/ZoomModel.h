// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's zoom without the window: the factor in use, whether it follows
// the window ("Adatta alla finestra"), the steps of "Ingrandisci" and "Riduci",
// and the largest step at which the layout fits a given room.
#include <QSize>

namespace pentara {

// What is kept between sessions.
struct ZoomChoice {
  int percent = 100;
  bool fit = true;
  friend bool operator==(const ZoomChoice&, const ZoomChoice&) = default;
};

class ZoomModel {
 public:
  static constexpr int kStep = 25;
  // Chosen by hand: 100 % to 400 %.
  static constexpr int kMinPercent = 100;
  static constexpr int kMaxPercent = 400;
  // Fitting may go below 100 % when a small window needs it, down to this.
  static constexpr int kMinFitPercent = 50;

  // layout: the logical size of everything the window shows.
  explicit ZoomModel(QSize layout);

  int Percent() const { return percent_; }
  bool Fit() const { return fit_; }
  ZoomChoice Choice() const { return {percent_, fit_}; }
  QSize Layout() const { return layout_; }

  // A kept or given choice; a percent off the steps goes to the nearest step.
  void Restore(const ZoomChoice& choice, QSize room);
  // The commands of the "Visualizza" menu. The first three turn fitting off.
  void ZoomIn();
  void ZoomOut();
  void ActualSize();
  void SetFit(bool on, QSize room);
  // The room for the layout changed (the window was resized).
  void RoomChanged(QSize room);

  // The largest step from kMinFitPercent to kMaxPercent at which layout fits
  // room; kMinFitPercent when even that does not fit.
  static int FitPercent(QSize room, QSize layout);
  // The next step up or down in kMinPercent..kMaxPercent; a percent below
  // kMinPercent steps up to it and does not step down.
  static int StepUp(int percent);
  static int StepDown(int percent);
  // The nearest step in kMinPercent..kMaxPercent.
  static int Snap(int percent);
  static bool IsStep(int percent);

 private:
  QSize layout_;
  int percent_ = 100;
  bool fit_ = false;
};

}  // namespace pentara
