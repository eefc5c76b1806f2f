// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the editor asks of the desktop: the message-loop yield, the clock and
// the blocking waits, questions and notices, file dialogs, the printer and picture
// loading. The Qt window implements it; tests use a scripted fake.
#include <QImage>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "model/Result.h"

namespace pentara {

using Clock = std::chrono::steady_clock;

struct FileDialogRequest {
  QString filter;      // e.g. "Music File (*.tvm)|*.tvm"
  QString initialDir;  // folder shown first (may not exist)
  QString fileName;    // name offered in the dialog (the one chosen last)
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Handles every window event pending at this moment, nested, then returns.
  virtual void YieldToEvents() = 0;
  // The clock that note and rest deadlines are taken from.
  virtual Clock::time_point Now() = 0;
  // Blocks the calling thread until the deadline (at once when it has passed); no
  // window events run meanwhile.
  virtual void WaitUntil(Clock::time_point deadline) = 0;
  // Marks the stretch of a playback in which the program waits to deadlines and
  // sends what is due at them. A platform may let the thread run ahead of other
  // programs' threads there, so that a deadline is kept on a busy machine; it
  // never does so while window events or dialogs are handled.
  virtual void SetTimingCritical(bool critical) { (void)critical; }
  // Blocks the calling thread for ms milliseconds.
  void WaitMs(int ms) { WaitUntil(Now() + std::chrono::milliseconds(ms)); }

  // Modal Yes/No question; true for Yes.
  virtual bool AskYesNo(const QString& title, const QString& text, bool questionIcon) = 0;
  // Modal notice with an OK button only, titled with the application's title.
  virtual void ShowNotice(const QString& text) = 0;
  // The same notice with an explanation below its text (why, and what the user
  // can do). Not virtual, so that a platform that overrides only the one-text
  // notice hides nothing: platforms override ShowNoticeWithDetail.
  void ShowNotice(const QString& text, const QString& detail) { ShowNoticeWithDetail(text, detail); }

  // Modal file dialogs; nullopt when the user cancels.
  virtual std::optional<QString> ChooseOpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<QString> ChooseSaveFile(const FileDialogRequest& request) = 0;

  // Prints the images, one sheet each, at their natural size on the default
  // printer, without a dialog; on failure the reason it could not print.
  virtual Status PrintImages(const std::vector<QImage>& images) = 0;

  // Loads a BMP or GIF picture, or says why it cannot.
  virtual Result<QImage> LoadPicture(const QString& path) = 0;

  // Busy (hourglass) mouse pointer on or off.
  virtual void SetBusyCursor(bool busy) = 0;

  // Ends the program at once; never returns to the caller in the real program.
  virtual void EndProgram(int exitCode) = 0;

  // Runs at the start of every modal question, notice and file dialog, before it
  // opens: the editor silences a sounding note here, so that nothing sounds for
  // as long as the dialog stays up.
  std::function<void()> beforeModal;

 protected:
  void BeforeModal() {
    if (beforeModal) beforeModal();
  }

  // What ShowNotice(text, detail) shows; by default both as one text with an
  // empty line between them.
  virtual void ShowNoticeWithDetail(const QString& text, const QString& detail) {
    ShowNotice(detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail);
  }
};

}  // namespace pentara
