// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scales the window's whole fixed layout by one factor: every control of the
// client area keeps its designed (logical) geometry in a table and is placed at
// that geometry times the factor; picture boxes and the page frame paint their
// pictures at the factor, buttons and labels get scaled fonts. The client area
// sits in a scroll area, so a zoom larger than the window can still be reached.
// Owns the "Visualizza" menu, placed right before "Info".
#include <QFont>
#include <QObject>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

#include "window/ZoomModel.h"

class QAction;
class QMainWindow;
class QScrollArea;
class QWidget;

namespace pentara {

class ZoomedLayout : public QObject {
 public:
  // client: the central widget as built, every control placed at 100 %. It
  // becomes the content of a scroll area that takes its place. Starts at 100 %
  // with fitting off, until Start.
  ZoomedLayout(QMainWindow& window, QWidget* client);

  // Takes a kept or given choice. onChosen runs after each choice the user makes
  // in the menu (to keep it for the next session).
  void Start(const ZoomChoice& choice, std::function<void(const ZoomChoice&)> onChosen = {});

  const ZoomModel& Model() const { return model_; }
  int Percent() const { return model_.Percent(); }
  // The room the layout may fill: the scroll area without its scroll bars.
  QSize Room() const;

  // The menu commands.
  void ZoomIn();
  void ZoomOut();
  void ActualSize();
  void SetFit(bool on);
  void SetWholePage(bool on);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Placed {
    QWidget* widget;
    QRect logical;     // as designed
    QRect pageAbove;   // "Pagina intera", the controls below the page
    QRect pageBeside;  // "Pagina intera", the controls to the right of it
    QFont font;
    bool scaleFont;
    const QRect& In(ZoomView view) const {
      return view == ZoomView::PageAbove ? pageAbove : view == ZoomView::PageBeside ? pageBeside : logical;
    }
  };

  // The places of the controls around a frame as tall as a page.
  void PlaceAroundWholePage(std::vector<QRect>& above, std::vector<QRect>& beside);

  void BuildMenu(QMainWindow& window);
  void Chosen();
  void Apply();

  QWidget* client_;
  QScrollArea* area_;
  std::vector<Placed> placed_;
  ZoomModel model_;
  int applied_ = 100;
  ZoomView appliedView_ = ZoomView::Designed;
  QAction* fitAction_ = nullptr;
  QAction* wholePageAction_ = nullptr;
  std::function<void(const ZoomChoice&)> onChosen_;
};

}  // namespace pentara
