// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AudioExport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>

#include "app/Editor.h"
#include "interchange/AudioRender.h"
#include "interchange/ExportFileName.h"
#include "platform/Platform.h"
#include "sound/SoundfontChoice.h"

namespace pentara {

namespace {

// Renders the score to an audio file without freezing the window. AddAudioExportItem puts the
// command in the File menu, and the command asks for a path and starts a worker thread on a copy
// of the score. Meanwhile a local event loop keeps the progress dialog alive. The two threads meet
// in a shared RenderJob, which the window's side polls every 30 ms, and the function returns only
// after joining the worker.
const char* const kAudioFilter =
    QT_TRANSLATE_NOOP("AudioExport", "File WAV (*.wav)|*.wav|File FLAC (*.flac)|*.flac|File Ogg Vorbis (*.ogg)|*.ogg");
constexpr int kSteps = 1000;

// What the worker shares with the window's thread.
struct RenderJob {
  std::atomic<int> done{0};  // 0..kSteps
  std::atomic<bool> cancel{false};
  std::atomic<bool> finished{false};
  // Not atomic: the worker writes it before setting finished, and the window's thread reads it
  // only after the join.
  Status result;
};

}  // namespace

void AddAudioExportItem(QMainWindow& window, Editor& editor, Platform& platform) {
  QMenu* file = window.menuBar()->findChild<QMenu*>(QStringLiteral("nFile"));
  if (!file) return;
  // If the menu has no nExit action this stays null, and insertAction then appends the item at the
  // end.
  QAction* before = nullptr;
  for (QAction* action : file->actions())
    if (action->objectName() == QStringLiteral("nExit")) before = action;
  auto* item = new QAction(QCoreApplication::translate("AudioExport", "Esporta audio..."), file);
  item->setObjectName(QStringLiteral("nExportAudio"));
  file->insertAction(before, item);
  QObject::connect(item, &QAction::triggered, &window,
                   [&window, &editor, &platform] { ExportAudioInteractively(window, editor, platform); });
}

void ExportAudioInteractively(QMainWindow& window, Editor& editor, Platform& platform) {
  editor.StopPlaybackForEdit();
  const QString score = editor.LastScoreFileName();
  // A score without a file name opens the dialog in the home folder with no suggested name.
  const QString suggested = score.isEmpty() ? QString() : SuggestExportFileName(score, QStringLiteral(".wav"));
  const FileDialogRequest request{QCoreApplication::translate("AudioExport", kAudioFilter),
                                  score.isEmpty() ? QDir::homePath() : QFileInfo(score).path(), suggested};
  const std::optional<QString> path = platform.ChooseSaveFile(request);
  if (!path) return;

  // The worker renders a copy: the score may be edited meanwhile.
  auto job = std::make_shared<RenderJob>();
  // With "Accompagnamento" on, the file sounds the chord symbols as playback does.
  std::thread worker([job, store = editor.Store(), file = *path, soundfont = ChooseSoundfont(editor.soundfont),
                      chords = editor.Practice().Accompaniment()] {
    job->result = ExportScoreAudio(
        file, store, soundfont,
        [job](double share) {
          // A share of 0.25 becomes step 250; the cast drops fractions of a step.
          job->done = static_cast<int>(share * kSteps);
          return !job->cancel;
        },
        chords);
    // Set last, so that the result is complete when the polling timer sees the flag.
    job->finished = true;
  });

  QProgressDialog progress(QCoreApplication::translate("AudioExport", "Esportazione audio in corso..."),
                           QCoreApplication::translate("AudioExport", "Annulla"), 0, kSteps, &window);
  progress.setObjectName(QStringLiteral("AudioExportProgress"));
  progress.setWindowTitle(QCoreApplication::translate("AudioExport", "Esporta audio"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(300);
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&progress, &QProgressDialog::canceled, &loop, [job] { job->cancel = true; });
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    // The dialog resets and hides itself when cancelled, and a further setValue could bring it
    // back.
    if (!job->cancel) progress.setValue(job->done);
    // Cancelling does not end the loop by itself: it waits until the worker has returned and set
    // this flag.
    if (job->finished) loop.quit();
  });
  poll.start(30);
  loop.exec();
  worker.join();  // it has finished: the loop ends only then
  progress.reset();
  // A cancelled export ends without a notice, even if the renderer reported a failure.
  if (job->cancel) return;
  if (!job->result) {
    platform.ShowNotice(QCoreApplication::translate("AudioExport", "Impossibile esportare l'audio in \"%1\": %2")
                            .arg(QDir::toNativeSeparators(*path), job->result.reason()));
  }
}

}  // namespace pentara
