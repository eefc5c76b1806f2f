// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakePlatform.h"

#include <QFileInfo>

namespace pentara::testing {

// Plays the user's part from queues that a test fills beforehand. Questions and file dialogs call
// BeforeModal first, then use up the front entry of their queue and record the request, so a
// script must follow the order of the calls. Printing and picture loading skip BeforeModal and
// fail on demand.
bool FakePlatform::AskYesNo(const QString& title, const QString& text, bool questionIcon) {
  BeforeModal();
  bool answer = false;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  questions.push_back({title, text, questionIcon, answer});
  return answer;
}

// Shares `answers` with AskYesNo: with no saveChoices and answers {true, false}, this returns
// kSave and the next AskYesNo gets false.
SaveChoice FakePlatform::AskSaveChanges(const QString& title, const QString& text) {
  BeforeModal();
  saveQuestions << text;
  SaveChoice choice = SaveChoice::kCancel;
  if (!saveChoices.empty()) {
    choice = saveChoices.front();
    saveChoices.pop_front();
  } else if (!answers.empty()) {
    // A Yes/No script answers it as Salva/Non salvare.
    const bool yes = answers.front();
    answers.pop_front();
    choice = yes ? SaveChoice::kSave : SaveChoice::kDiscard;
  }
  // Discard and cancel are both recorded as false.
  questions.push_back({title, text, false, choice == SaveChoice::kSave});
  return choice;
}

void FakePlatform::ShowNotice(const QString& text) { ShowNoticeWithDetail(text, QString()); }

void FakePlatform::ShowNoticeWithDetail(const QString& text, const QString& detail) {
  BeforeModal();
  notices << text;
  noticeDetails << detail;
}

namespace {
// The next scripted dialog answer; an empty script cancels.
std::optional<QString> NextFile(std::deque<std::optional<QString>>& script) {
  // A scripted nullopt is used up too: {nullopt, "a"} cancels once, then gives "a".
  if (script.empty() || !script.front().has_value()) {
    if (!script.empty()) script.pop_front();
    return std::nullopt;
  }
  const QString name = *script.front();
  script.pop_front();
  return name;
}
}  // namespace

std::optional<QString> FakePlatform::ChooseOpenFile(const FileDialogRequest& request) {
  BeforeModal();
  openRequests.push_back(request);
  return NextFile(openFiles);
}

std::optional<QString> FakePlatform::ChooseSaveFile(const FileDialogRequest& request) {
  BeforeModal();
  saveRequests.push_back(request);
  return NextFile(saveFiles);
}

Status FakePlatform::PrintImages(const std::vector<QImage>& images) {
  // A failed print leaves no record.
  if (!printError.isEmpty()) return Fail(printError);
  std::vector<QImage> sheets;
  // The deep copy keeps the record intact if the caller reuses a pixel buffer the image wraps.
  for (const QImage& image : images) sheets.push_back(image.copy());
  printed.push_back(std::move(sheets));
  return {};
}

Result<QImage> FakePlatform::LoadPicture(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  // Matches the bare file name, whatever the folder.
  if (unloadablePictures.contains(name)) return Fail("cannot read " + path);
  QImage img(path);
  if (img.isNull()) return Fail("cannot read " + path);
  loadedPictures << name;
  return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace pentara::testing
