// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted stand-in for the desktop: records every notice, question and print,
// answers questions and dialogs from queues, and keeps a fake clock that the waits
// advance without sleeping. Yields run a scripted action, if any, nested.
#include <QImage>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/Platform.h"

namespace pentara::testing {

struct ProgramEnded : std::runtime_error {
  explicit ProgramEnded(int code) : std::runtime_error("program ended"), exitCode(code) {}
  int exitCode;
};

class FakePlatform : public Platform {
 public:
  // Record of everything the editor asked of the platform, in order.
  struct Question {
    QString title, text;
    bool questionIcon;
    bool answer;
  };

  void YieldToEvents() override;
  Clock::time_point Now() override { return Clock::time_point{} + std::chrono::milliseconds(nowMs); }
  void WaitUntil(Clock::time_point deadline) override;
  void SetTimingCritical(bool critical) override { timingCritical.push_back(critical); }
  bool AskYesNo(const QString& title, const QString& text, bool questionIcon) override;
  void ShowNotice(const QString& text) override;
  using Platform::ShowNotice;
  void ShowNoticeWithDetail(const QString& text, const QString& detail) override;
  std::optional<QString> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<QString> ChooseSaveFile(const FileDialogRequest& request) override;
  Status PrintImages(const std::vector<QImage>& images) override;
  Result<QImage> LoadPicture(const QString& path) override;
  void SetBusyCursor(bool busy) override { busyChanges.push_back(busy); }
  // Throws ProgramEnded, so an interrupted handler never resumes.
  void EndProgram(int exitCode) override {
    ended = true;
    throw ProgramEnded(exitCode);
  }

  // Scripts. Each yield pops and runs the next action (nested); with none left it
  // runs onEveryYield when set.
  std::deque<std::function<void()>> yieldActions;
  std::function<void()> onEveryYield;
  std::deque<bool> answers;                      // AskYesNo; missing answers give No
  std::deque<std::optional<QString>> openFiles;  // ChooseOpenFile; missing = cancel
  std::deque<std::optional<QString>> saveFiles;  // ChooseSaveFile; missing = cancel
  QString printError;                            // returned by PrintImage
  QStringList unloadablePictures;                // file names LoadPicture refuses

  // Records.
  long long nowMs = 0;
  int yieldCount = 0;
  std::vector<int> waits;  // milliseconds each wait blocked (0 for a deadline already past)
  std::vector<Question> questions;
  QStringList notices;
  QStringList noticeDetails;  // one per notice: its detail text, empty when it has none
  std::vector<FileDialogRequest> openRequests, saveRequests;
  std::vector<std::vector<QImage>> printed;  // the sheets of each print
  QStringList loadedPictures;
  std::vector<bool> busyChanges;
  std::vector<bool> timingCritical;  // every SetTimingCritical, in order
  bool ended = false;
};

}  // namespace pentara::testing
