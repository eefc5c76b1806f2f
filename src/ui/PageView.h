#pragma once
// The page frame Pic1: shows the visible page layer with the layer stack's top
// edge at the scroll value, clipped to the frame.
#include <QWidget>

namespace pentara {

class StaffPage;

class PageView : public QWidget {
 public:
  PageView(const StaffPage& page, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const StaffPage& page_;
};

}  // namespace pentara
