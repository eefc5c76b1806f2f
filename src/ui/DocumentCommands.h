#pragma once
// The File menu and the close question: New, Open, Save, the MIDI export and
// Exit, with the one "save first?" question they share, and the names the file
// dialogs offer next.
#include <QString>

#include "model/Result.h"

namespace pentara {

class Editor;
class Platform;

class DocumentCommands {
 public:
  DocumentCommands(Editor& editor, Platform& platform, QString programFolder)
      : editor_(editor), platform_(platform), programFolder_(std::move(programFolder)) {}

  void NewScore();
  void OpenCommand();
  void SaveCommand() { SaveScore(); }
  void ExportMidi();
  // "Esporta PDF...": every page into a PDF file chosen in a dialog.
  void ExportPdf();
  void ExitCommand();
  // "Vuoi veramente uscire dal programma?", then the save question; true to close.
  bool ConfirmExit();

  // Opens a score file without a dialog (command line); on failure the message
  // for the user, and the score is unchanged.
  Status OpenScoreFile(const QString& path);

  const QString& LastScoreFileName() const { return scoreDialogFileName_; }

 private:
  // With unsaved changes, asks "Vuoi Salvare?" and saves on Yes. False when the
  // command must not go on: the save was cancelled or failed.
  bool AskToSaveIfModified();
  bool SaveScore();  // true when the score was written
  bool OpenScore();  // true when a file was chosen and read
  QString ScoreDialogFolder() const;

  Editor& editor_;
  Platform& platform_;
  QString programFolder_;
  QString scoreDialogFileName_;  // CommonDialog1's FileName
  QString midiDialogFileName_;   // CommonDialog2's FileName
  QString pdfDialogFileName_;
};

}  // namespace pentara
