// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop as the real window sees it: Qt message boxes and file dialogs, the
// system printer and picture files.
#include <QPointer>
#include <QWidget>

#include "platform/Platform.h"

namespace pentara {

// Loads a BMP or GIF file as a 32-bit RGB picture, or a reason naming the file
// when it is missing or unreadable.
Result<QImage> LoadPictureFile(const QString& path);

// "Music File (*.tvm)|*.tvm" (description|pattern pairs) as a Qt name filter
// list: "Music File (*.tvm)".
QString QtNameFilter(const QString& pairedFilter);

// Text of a message box with every line-break form (LF CR, CR LF, CR) as LF.
QString PlainLineBreaks(QString text);

class QtPlatform : public Platform {
 public:
  // Dialogs are modal over this window when it is set.
  void SetDialogParent(QWidget* parent) { parent_ = parent; }
  // For unattended runs (start-up measurement): notices go to standard error and
  // questions are answered No instead of waiting for a user.
  void SetUnattended(bool unattended) { unattended_ = unattended; }

  bool AskYesNo(const QString& title, const QString& text, bool questionIcon) override;
  SaveChoice AskSaveChanges(const QString& title, const QString& text) override;
  void ShowNotice(const QString& text) override;
  using Platform::ShowNotice;
  // The detail is the box's informative text, below the text.
  void ShowNoticeWithDetail(const QString& text, const QString& detail) override;
  std::optional<QString> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<QString> ChooseSaveFile(const FileDialogRequest& request) override;
  // Unattended: the preselected row.
  std::optional<int> ChooseFromList(const ListChoiceRequest& request) override;
  Status PrintImages(const std::vector<QImage>& images) override;
  Result<QImage> LoadPicture(const QString& path) override;
  void SetBusyCursor(bool busy) override;
  QString ClipboardText() override;
  void SetClipboardText(const QString& text) override;
  void EndProgram(int exitCode) override;

 private:
  std::optional<QString> RunFileDialog(const FileDialogRequest& request, bool save);

  QPointer<QWidget> parent_;
  bool busy_ = false;
  bool unattended_ = false;
};

}  // namespace pentara
