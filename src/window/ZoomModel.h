// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's zoom without the window: the factor in use, whether it follows
// the window ("Adatta alla finestra"), the steps of "Ingrandisci" and "Riduci",
// and the largest step at which the layout fits a given room. "Pagina intera"
// shows a whole page: the frame as tall as a page, the other controls below it
// or beside it (whichever shows the page larger), at the largest percent at
// which that fits the window.
#include <QSize>

namespace pentara {

// What is kept between sessions.
struct ZoomChoice {
  int percent = 100;
  bool fit = true;
  bool wholePage = false;
  friend bool operator==(const ZoomChoice&, const ZoomChoice&) = default;
};

// How the controls stand: as designed, or around a frame that shows a whole page.
enum class ZoomView { Designed, PageAbove, PageBeside };

class ZoomModel {
 public:
  static constexpr int kStep = 25;
  // Chosen by hand: 100 % to 400 %.
  static constexpr int kMinPercent = 100;
  static constexpr int kMaxPercent = 400;
  // Fitting may go below 100 % when a small window needs it, down to this.
  static constexpr int kMinFitPercent = 50;
  // A whole page is shown at any window size, however small.
  static constexpr int kMinWholePagePercent = 10;

  // layout: the logical size of everything the window shows, as designed;
  // pageAbove and pageBeside: the same with a frame as tall as a page, the other
  // controls below it or to its right.
  explicit ZoomModel(QSize layout, QSize pageAbove = {}, QSize pageBeside = {});

  int Percent() const { return percent_; }
  bool Fit() const { return fit_; }
  bool WholePage() const { return view_ != ZoomView::Designed; }
  ZoomView View() const { return view_; }
  ZoomChoice Choice() const { return {percent_, fit_, WholePage()}; }
  // The logical size of the layout in the current view.
  QSize Layout() const { return LayoutOf(view_); }
  QSize LayoutOf(ZoomView view) const;

  // A kept or given choice; a percent off the steps goes to the nearest step.
  void Restore(const ZoomChoice& choice, QSize room);
  // The commands of the "Visualizza" menu. The first three turn fitting off.
  void ZoomIn();
  void ZoomOut();
  void ActualSize();
  void SetFit(bool on, QSize room);
  // "Pagina intera"; turns fitting off. Every command above leaves it.
  void SetWholePage(bool on, QSize room);
  // The room for the layout changed (the window was resized).
  void RoomChanged(QSize room);

  // The largest step from kMinFitPercent to kMaxPercent at which layout fits
  // room; kMinFitPercent when even that does not fit.
  static int FitPercent(QSize room, QSize layout);
  // The largest percent, in steps of 1 %, from kMinWholePagePercent to
  // kMaxPercent at which layout fits room: one of its sides fills the room.
  static int WholeFitPercent(QSize room, QSize layout);
  // The next step up or down in kMinPercent..kMaxPercent; a percent below
  // kMinPercent steps up to it and does not step down.
  static int StepUp(int percent);
  static int StepDown(int percent);
  // The nearest step in kMinPercent..kMaxPercent.
  static int Snap(int percent);
  static bool IsStep(int percent);

 private:
  // The whole-page view that shows the page larger in room, and its percent.
  void FitWholePage(QSize room);

  QSize layout_;
  QSize pageAbove_;
  QSize pageBeside_;
  int percent_ = 100;
  bool fit_ = false;
  ZoomView view_ = ZoomView::Designed;
};

}  // namespace pentara
