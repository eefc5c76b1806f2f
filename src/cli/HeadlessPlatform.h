// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform of the command-line commands that run without a window: notices
// go to standard error, questions are answered No, dialogs are cancelled, nothing
// waits and nothing is printed.
#include "platform/Platform.h"
#include "sound/MidiOutput.h"

namespace pentara {

class HeadlessPlatform : public Platform {
 public:
  bool AskYesNo(const QString& title, const QString& text, bool questionIcon) override;
  // Nobody can answer: nothing is saved or thrown away.
  SaveChoice AskSaveChanges(const QString&, const QString&) override { return SaveChoice::kCancel; }
  void ShowNotice(const QString& text) override;
  using Platform::ShowNotice;
  void ShowNoticeWithDetail(const QString& text, const QString& detail) override;
  std::optional<QString> ChooseOpenFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<QString> ChooseSaveFile(const FileDialogRequest&) override { return std::nullopt; }
  Status PrintImages(const std::vector<QImage>&) override;
  Result<QImage> LoadPicture(const QString& path) override;
  void SetBusyCursor(bool) override {}
  void EndProgram(int exitCode) override;
};

// An output that drops every message: the headless commands sound nothing.
class SilentMidiOutput : public MidiOutput {
 public:
  void Send(uint8_t, uint8_t, uint8_t) override {}
};

}  // namespace pentara
