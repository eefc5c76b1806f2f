#include "ui/DocumentCommands.h"

#include <QDir>
#include <QFileInfo>

#include "interchange/MidiFileExport.h"
#include "model/AtomicFileWriter.h"
#include "model/Flags.h"
#include "model/ScoreFile.h"
#include "platform/Platform.h"
#include "ui/Editor.h"

namespace pentara {

namespace {

const char* const kScoreFilter = "Music File (*.tvm)|*.tvm";
const char* const kMidiFilter = "Music File (*.mid)|*.mid";

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

QString DocumentCommands::ScoreDialogFolder() const {
  const QString folder = QDir(programFolder_).filePath(QStringLiteral("Pentara"));
  return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

bool DocumentCommands::AskToSaveIfModified() {
  if (!IsOn(editor_.Store().Modified)) return true;
  if (!platform_.AskYesNo(QString::fromLatin1(Editor::kCaption), QStringLiteral("Vuoi Salvare?"), false))
    return true;
  return SaveScore();
}

void DocumentCommands::ExportMidi() {
  FileDialogRequest request{QString::fromLatin1(kMidiFilter), ScoreDialogFolder(),
                            SuggestMidiFileName(scoreDialogFileName_)};
  const std::optional<QString> chosen = platform_.ChooseSaveFile(request);
  if (!chosen || chosen->isEmpty()) return;
  midiDialogFileName_ = *chosen;
  const QString path = MidiFileNameForSave(*chosen);
  const Status written = WriteFileAtomically(path, BuildMidiFile(editor_.Store()));
  if (!written) {
    platform_.ShowNotice(
        QStringLiteral("Impossibile scrivere il file MIDI \"%1\": %2").arg(Native(path), written.reason()));
  }
}

bool DocumentCommands::SaveScore() {
  FileDialogRequest request{QString::fromLatin1(kScoreFilter), ScoreDialogFolder(), scoreDialogFileName_};
  const std::optional<QString> chosen = platform_.ChooseSaveFile(request);
  if (!chosen || chosen->isEmpty()) return false;
  scoreDialogFileName_ = *chosen;
  const QString path = ScoreFileNameForSave(*chosen);
  const Status written = WriteFileAtomically(path, WriteScoreText(editor_.Store()));
  if (!written) {
    platform_.ShowNotice(
        QStringLiteral("Impossibile salvare la partitura \"%1\": %2").arg(Native(path), written.reason()));
    return false;
  }
  editor_.Store().Modified = kFlagOff;
  editor_.Edits().Saved(path);
  return true;
}

bool DocumentCommands::OpenScore() {
  FileDialogRequest request{QString::fromLatin1(kScoreFilter), ScoreDialogFolder(), scoreDialogFileName_};
  const std::optional<QString> chosen = platform_.ChooseOpenFile(request);
  if (!chosen || chosen->isEmpty()) return false;
  const Status opened = OpenScoreFile(*chosen);
  if (!opened) {
    platform_.ShowNotice(opened.reason());
    return false;
  }
  return true;
}

Status DocumentCommands::OpenScoreFile(const QString& path) {
  // The score dialog offers this name next time, and the MIDI export derives its
  // suggestion from it, whether or not the file can be read.
  scoreDialogFileName_ = path;
  const Result<ScoreReadResult> read = ReadScoreFile(path);
  if (!read) {
    const QString text = read.code() == kScoreCannotOpen
                             ? QStringLiteral("Impossibile aprire la partitura \"%1\": %2")
                             : QStringLiteral("Impossibile leggere la partitura \"%1\": %2");
    return Fail(text.arg(Native(path), read.reason()));
  }
  // The page is reset only now that the file is known to be readable; the staff
  // picture comes first so that a missing one leaves the old score in place.
  if (!editor_.LoadStaffPicture())
    return Fail(QStringLiteral("La partitura \"%1\" non è stata aperta.").arg(Native(path)));
  editor_.ShowScore(read.value(), path);
  return {};
}

void DocumentCommands::NewScore() {
  // A save that is cancelled or fails keeps the score.
  if (!AskToSaveIfModified()) return;
  editor_.ClearScore();
}

void DocumentCommands::OpenCommand() {
  if (IsOn(editor_.Store().Modified)) {
    if (!AskToSaveIfModified()) return;  // cancelled or failed: keep the score
    // The score is discarded as the user chose; New asks nothing now, and it (or
    // the reading of the chosen file) ends a running playback.
    editor_.Store().Modified = kFlagOff;
    NewScore();
  }
  if (OpenScore()) editor_.Store().Modified = kFlagOff;
}

void DocumentCommands::ExitCommand() {
  if (editor_.View()) {
    editor_.View()->RequestClose();
  } else if (ConfirmExit()) {
    editor_.CloseEditor();
  }
}

bool DocumentCommands::ConfirmExit() {
  if (!platform_.AskYesNo(QString::fromLatin1(Editor::kCaption),
                          QStringLiteral("Vuoi veramente uscire dal programma?"), true))
    return false;
  // A save that is cancelled or fails keeps the window open and the score.
  return AskToSaveIfModified();
}

}  // namespace pentara
