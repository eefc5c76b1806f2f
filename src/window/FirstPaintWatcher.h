// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test and benchmark hooks, driven by the environment: once the page has been
// painted the first time, PENTARA_LAYOUT_FILE receives the screen position of the
// window's client area, and PENTARA_EXIT_AFTER_SHOWN=1 prints the start-up time
// and ends the program.
#include <QObject>
#include <QWidget>
#include <chrono>

namespace pentara {

class FirstPaintWatcher : public QObject {
 public:
  FirstPaintWatcher(QWidget* page, QWidget* client, std::chrono::steady_clock::time_point started);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Painted();

  QWidget* page_;
  QWidget* client_;
  std::chrono::steady_clock::time_point started_;
  bool seen_ = false;
};

}  // namespace pentara
