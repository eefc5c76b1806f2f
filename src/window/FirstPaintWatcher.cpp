// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/FirstPaintWatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSaveFile>
#include <QTimer>
#include <cstdio>

namespace pentara {

// Waits for the page's first paint event and then runs two optional hooks chosen by environment
// variables. The filter sees the event before the page has drawn, so it queues Painted with a zero
// timer and lets the event continue. The seen_ flag limits this to one run.
FirstPaintWatcher::FirstPaintWatcher(QWidget* page, QWidget* client, std::chrono::steady_clock::time_point started)
    : page_(page), client_(client), started_(started) {
  page_->installEventFilter(this);
}

bool FirstPaintWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == page_ && event->type() == QEvent::Paint && !seen_) {
    seen_ = true;
    // Runs once the paint that is starting now has finished.
    QTimer::singleShot(0, this, [this] { Painted(); });
  }
  return false;
}

void FirstPaintWatcher::Painted() {
  const QByteArray layoutFile = qgetenv("PENTARA_LAYOUT_FILE");
  if (!layoutFile.isEmpty()) {
    const QPoint origin = client_->mapToGlobal(QPoint(0, 0));
    // QSaveFile puts the file in place on commit, so a program waiting for it finds the complete
    // line, such as "24 57", and not half of it.
    QSaveFile out(QString::fromLocal8Bit(layoutFile));
    if (out.open(QIODevice::WriteOnly)) {
      out.write(QStringLiteral("%1 %2\n").arg(origin.x()).arg(origin.y()).toLatin1());
      out.commit();
    }
  }
  if (qEnvironmentVariableIntValue("PENTARA_EXIT_AFTER_SHOWN") == 1) {
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - started_).count();
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    std::printf("shown-after-ms %.1f\nshown-at-steady-ns %lld\n", ms, ns);
    std::fflush(stdout);
    QCoreApplication::exit(0);
  }
}

}  // namespace pentara
