// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the editor asks of the desktop: questions and notices, file
// dialogs, the printer and picture loading. None of it waits for a sound: time
// belongs to the player (sound/ScorePlayer). The Qt window implements it; tests use a scripted fake.
#include <QImage>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "model/Result.h"

namespace pentara {

// The clock of note and rest deadlines.
using Clock = std::chrono::steady_clock;

struct FileDialogRequest {
  QString filter;      // e.g. "Music File (*.tvm)|*.tvm"
  QString initialDir;  // folder shown first (may not exist)
  QString fileName;    // name offered in the dialog (the one chosen last)
};

// A choice of one row of a table, e.g. the track of a MIDI file to import.
struct ListChoiceRequest {
  QString title;
  QString text;                   // above the table
  QStringList columns;            // headings
  std::vector<QStringList> rows;  // one text per column
  int preselected = 0;            // the row chosen at first
};

// The answers to the question about unsaved work before it would be lost.
enum class SaveChoice { kSave, kDiscard, kCancel };

class Platform {
 public:
  virtual ~Platform() = default;

  // Modal Yes/No question; true for Yes.
  virtual bool AskYesNo(const QString& title, const QString& text, bool questionIcon) = 0;
  // Modal question with three answers: "Salva", "Non salvare", "Annulla".
  virtual SaveChoice AskSaveChanges(const QString& title, const QString& text) = 0;
  // Modal notice with an OK button only, titled with the application's title.
  virtual void ShowNotice(const QString& text) = 0;
  // The same notice with an explanation below its text (why, and what the user
  // can do). Not virtual, so that a platform that overrides only the one-text
  // notice hides nothing: platforms override ShowNoticeWithDetail.
  void ShowNotice(const QString& text, const QString& detail) { ShowNoticeWithDetail(text, detail); }

  // Modal file dialogs; nullopt when the user cancels.
  virtual std::optional<QString> ChooseOpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<QString> ChooseSaveFile(const FileDialogRequest& request) = 0;

  // Modal choice of a row; nullopt when the user cancels. A platform without
  // such a dialog takes the preselected row.
  virtual std::optional<int> ChooseFromList(const ListChoiceRequest& request) { return request.preselected; }

  // Prints the images, one sheet each, at their natural size on the default
  // printer, without a dialog; on failure the reason it could not print.
  virtual Status PrintImages(const std::vector<QImage>& images) = 0;

  // Loads a BMP or GIF picture, or says why it cannot.
  virtual Result<QImage> LoadPicture(const QString& path) = 0;

  // Busy (hourglass) mouse pointer on or off.
  virtual void SetBusyCursor(bool busy) = 0;

  // The system clipboard's text (a copied passage is score-file text); empty
  // when it holds none.
  virtual QString ClipboardText() = 0;
  virtual void SetClipboardText(const QString& text) = 0;

  // Ends the program at once; never returns to the caller in the real program.
  virtual void EndProgram(int exitCode) = 0;

  // Runs at the start of every modal question, notice and file dialog, before it
  // opens: the editor silences a sounding note here, so that nothing sounds for
  // as long as the dialog stays up.
  std::function<void()> beforeModal;
  // Runs when EndProgram ends the program, before it ends: the last word of
  // whatever holds files open for the session (the recovery file's lock).
  std::function<void()> beforeEnd;

 protected:
  void BeforeModal() {
    if (beforeModal) beforeModal();
  }
  void BeforeEnd() {
    if (beforeEnd) beforeEnd();
  }

  // What ShowNotice(text, detail) shows; by default both as one text with an
  // empty line between them.
  virtual void ShowNoticeWithDetail(const QString& text, const QString& detail) {
    ShowNotice(detail.isEmpty() ? text : text + QStringLiteral("\n\n") + detail);
  }
};

}  // namespace pentara
