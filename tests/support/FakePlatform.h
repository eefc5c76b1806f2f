// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted stand-in for the desktop: records every notice, question and print,
// answers questions and dialogs from queues.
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

  bool AskYesNo(const QString& title, const QString& text, bool questionIcon) override;
  SaveChoice AskSaveChanges(const QString& title, const QString& text) override;
  void ShowNotice(const QString& text) override;
  using Platform::ShowNotice;
  void ShowNoticeWithDetail(const QString& text, const QString& detail) override;
  std::optional<QString> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<QString> ChooseSaveFile(const FileDialogRequest& request) override;
  std::optional<int> ChooseFromList(const ListChoiceRequest& request) override {
    listRequests.push_back(request);
    if (listChoices.empty()) return request.preselected;
    const std::optional<int> choice = listChoices.front();
    listChoices.pop_front();
    return choice;
  }
  Status PrintImages(const std::vector<QImage>& images) override;
  Result<QImage> LoadPicture(const QString& path) override;
  void SetBusyCursor(bool busy) override { busyChanges.push_back(busy); }
  // The clipboard; tests may share one string between two fakes.
  QString ClipboardText() override { return *clipboard; }
  void SetClipboardText(const QString& text) override { *clipboard = text; }
  QString ownClipboard;
  QString* clipboard = &ownClipboard;
  // Throws ProgramEnded, so an interrupted handler never resumes.
  void EndProgram(int exitCode) override {
    BeforeEnd();
    ended = true;
    throw ProgramEnded(exitCode);
  }

  // Scripts.
  std::deque<bool> answers;            // AskYesNo; missing answers give No
  std::deque<SaveChoice> saveChoices;  // AskSaveChanges; else `answers` (Yes = Salva, No = Non salvare), else Annulla
  std::deque<std::optional<QString>> openFiles;  // ChooseOpenFile; missing = cancel
  std::deque<std::optional<QString>> saveFiles;  // ChooseSaveFile; missing = cancel
  std::deque<std::optional<int>> listChoices;    // ChooseFromList; missing = the preselected row
  QString printError;                            // returned by PrintImage
  QStringList unloadablePictures;                // file names LoadPicture refuses

  // Records.
  std::vector<Question> questions;
  QStringList saveQuestions;  // the texts of AskSaveChanges (also in `questions`)
  QStringList notices;
  QStringList noticeDetails;  // one per notice: its detail text, empty when it has none
  std::vector<FileDialogRequest> openRequests, saveRequests;
  std::vector<ListChoiceRequest> listRequests;
  std::vector<std::vector<QImage>> printed;  // the sheets of each print
  QStringList loadedPictures;
  std::vector<bool> busyChanges;
  bool ended = false;
};

}  // namespace pentara::testing
