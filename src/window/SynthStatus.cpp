// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/SynthStatus.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMetaObject>
#include <QStatusBar>
#include <memory>
#include <mutex>

#include "sound/MidiPort.h"

namespace pentara {

namespace {

constexpr const char* kNoticeName = "synthStatus";

// The label as the synthesizer's thread may reach it: null once it is gone.
struct NoticeTarget {
  std::mutex mutex;
  QLabel* label = nullptr;
};

void ShowNotice(QLabel* notice, const QString& reason) {
  notice->setText(
      QCoreApplication::translate("SynthStatus", "Sintetizzatore non disponibile: %1").arg(reason.simplified()));
  notice->setToolTip(reason);
  notice->setVisible(true);
  if (auto* bar = qobject_cast<QStatusBar*>(notice->parentWidget())) bar->setVisible(true);
}

}  // namespace

void ShowSynthFailures(QMainWindow& window, MidiPort& port) {
  QStatusBar* status = window.statusBar();
  // A permanent widget, so that the status tips of the menus do not wipe it.
  auto* notice = new QLabel(status);
  notice->setObjectName(QString::fromLatin1(kNoticeName));
  notice->setVisible(false);
  status->addWidget(notice, 1);
  auto target = std::make_shared<NoticeTarget>();
  target->label = notice;
  QObject::connect(notice, &QObject::destroyed, [target] {
    const std::lock_guard lock(target->mutex);
    target->label = nullptr;
  });
  // May run on the synthesizer's thread: the label is changed on its own.
  port.onSynthUnavailable = [target](const QString& reason) {
    const std::lock_guard lock(target->mutex);
    if (QLabel* label = target->label) {
      QMetaObject::invokeMethod(
          label, [label, reason] { ShowNotice(label, reason); }, Qt::QueuedConnection);
    }
  };
}

bool HasSynthNotice(const QStatusBar& status) {
  const auto* notice = status.findChild<QLabel*>(QString::fromLatin1(kNoticeName));
  return notice && !notice->isHidden() && !notice->text().isEmpty();
}

}  // namespace pentara
