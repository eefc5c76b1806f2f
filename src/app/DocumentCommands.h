// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The File menu and the close question: New, Open (of a score or a MIDI file),
// Save, the MIDI, MusicXML and LilyPond exports and Exit, with the one "save
// first?" question they share, and the names the file dialogs offer next.
#include <QByteArray>
#include <QString>
#include <functional>

#include "interchange/ScoreOrMidiFile.h"
#include "model/Result.h"

namespace pentara {

class Editor;
class Platform;

// The failure code of a file dialog the user closed without choosing.
inline constexpr int kDialogCancelled = 1;

class DocumentCommands {
 public:
  DocumentCommands(Editor& editor, Platform& platform, QString programFolder)
      : editor_(editor), platform_(platform), programFolder_(std::move(programFolder)) {}

  void NewScore();
  void OpenCommand();
  void SaveCommand() { (void)SaveScore(); }  // a failure has shown its notice
  void SaveAsCommand() { (void)SaveScoreAs(); }
  void ExportMidi();
  void ExportMusicXml();
  void ExportLilyPond();
  // "Esporta ABC...": the score as one ABC tune.
  void ExportAbc();
  // "Esporta PDF...": every page into a PDF file chosen in a dialog.
  void ExportPdf();
  void ExitCommand();
  // "Vuoi veramente uscire dal programma?", then the save question; true to close.
  bool ConfirmExit();

  // Opens a score file, or imports a MIDI file, without a dialog (command line);
  // on failure the message for the user, and the score is unchanged. An import
  // leaves the score unnamed and modified, with a notice of what it changed.
  // Of an ABC file the tune of X: number `abcTune`, or else the one the editor's
  // chooseAbcTune picks (kDialogCancelled when none), or the first.
  // With `askMidiTrack` (File ▸ Open) a MIDI file of several candidate tracks
  // asks which is the melody (MidiTrackQuestion.h); cancelled, nothing opens.
  Status OpenScoreFile(const QString& path, int abcTune = 0, bool askMidiTrack = false);

  const QString& LastScoreFileName() const { return scoreDialogFileName_; }
  // The name of the file the score was read from only in part (the score is
  // unnamed until saved); empty otherwise.
  const QString& PartlyReadName() const { return partlyReadName_; }

 private:
  // With unsaved changes, asks one question ("Salva", "Non salvare",
  // "Annulla") and saves on Salva. Fails when the command must not go on:
  // Annulla, or the save was cancelled or failed.
  Status AskToSaveIfModified();
  // The score written to its own file, or (unnamed) to the file chosen in the
  // dialog; fails with kDialogCancelled when none was chosen, or with the
  // reason of a failed write after its notice was shown.
  Status SaveScore();
  // Always the dialog; an existing file is replaced only after a Yes.
  Status SaveScoreAs();
  Status WriteScore(const QString& path);
  Status OpenPartlyRead(const ScoreReadResult& read, const QString& path);
  // A file chosen in the dialog and read; fails with kDialogCancelled when none
  // was chosen, or with the reason it could not be read after its notice.
  Status OpenScore();
  QString ScoreDialogFolder() const;
  // The export dialog with `filter` and the name derived from the score's with
  // `extension`, then the file written with what `build` makes; `kind` names the
  // format in the message of a failed write. The name chosen, empty when cancelled.
  QString ExportFile(const char* filter, const QString& extension, const char* kind,
                     const std::function<QByteArray()>& build);
  // The work title of an export: the score file's name without its extension.
  QString ScoreTitle() const;
  Status ImportMidiScore(const OpenedScore& opened, const QString& path);
  Status ImportAbcScore(const OpenedScore& opened, const QString& path);

  Editor& editor_;
  Platform& platform_;
  QString programFolder_;
  QString scoreDialogFileName_;  // CommonDialog1's FileName
  QString midiDialogFileName_;   // CommonDialog2's FileName
  QString partlyReadName_;
  QString pdfDialogFileName_;
};

}  // namespace pentara
