// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DocumentCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/Editor.h"
#include "app/MidiTrackQuestion.h"
#include "interchange/AbcWriter.h"
#include "interchange/ExportFileName.h"
#include "interchange/ImportReport.h"
#include "interchange/LilyPondWriter.h"
#include "interchange/MidiFileExport.h"
#include "interchange/MidiImport.h"
#include "interchange/MusicXmlWriter.h"
#include "model/AtomicFileWriter.h"
#include "model/Flags.h"
#include "model/ScoreFile.h"
#include "platform/Platform.h"
#include "render/PagePdf.h"

namespace pentara {

namespace {

const char* const kScoreFilter = QT_TRANSLATE_NOOP("DocumentCommands", "Music File (*.tvm)|*.tvm");
const char* const kOpenFilter = QT_TRANSLATE_NOOP("DocumentCommands",
                                                  "Music File (*.tvm)|*.tvm|File MIDI (*.mid *.midi)|*.mid;*.midi|"
                                                  "MusicXML (*.musicxml *.xml *.mxl)|*.musicxml;*.xml;*.mxl|"
                                                  "ABC (*.abc)|*.abc");
const char* const kMidiFilter = QT_TRANSLATE_NOOP("DocumentCommands", "Music File (*.mid)|*.mid");
const char* const kMusicXmlFilter = "MusicXML (*.musicxml)|*.musicxml";
const char* const kLilyPondFilter = "LilyPond (*.ly)|*.ly";
const char* const kAbcFilter = "ABC (*.abc)|*.abc";
const char* const kPdfFilter = "PDF (*.pdf)|*.pdf";

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

QString ScoreReadFailureText(const QString& path, const Failure& failure) {
  switch (failure.code) {
    case kScoreNotRegularFile:
      return QCoreApplication::translate("DocumentCommands",
                                         "Impossibile aprire \"%1\": non è un file ma una cartella, una pipe o un "
                                         "dispositivo.")
          .arg(Native(path));
    case kScoreTooLarge:
      return QCoreApplication::translate("DocumentCommands",
                                         "Impossibile aprire \"%1\": il file è più grande di %2 MB e non può essere "
                                         "una partitura.")
          .arg(Native(path))
          .arg(kMaxScoreFileBytes / (1024 * 1024));
    case kScoreNotText:
      return QCoreApplication::translate("DocumentCommands",
                                         "Impossibile aprire \"%1\": non è un file di partitura (contiene testo UTF-16 "
                                         "o byte nulli).")
          .arg(Native(path));
    case kScoreCannotOpen:
      return QCoreApplication::translate("DocumentCommands", "Impossibile aprire la partitura \"%1\": %2")
          .arg(Native(path), failure.reason);
    default:
      return QCoreApplication::translate("DocumentCommands", "Impossibile leggere la partitura \"%1\": %2")
          .arg(Native(path), failure.reason);
  }
}

// The name the save dialog offers after an import: the MIDI file's with ".tvm"
// in the same folder; nothing when that is the MIDI file's own name, so that
// a Save never writes over it.
QString ScoreNameAfterImport(const QString& midiPath) {
  QString name = SuggestExportFileName(midiPath, QStringLiteral(".tvm"));
  if (name == midiPath) name = ScoreFileNameForSave(midiPath);
  return name == midiPath ? QString() : name;
}

// What an import changed of the file's melody, in one notice; empty when nothing.
QString ImportNotice(const QString& path, int shortened, int moved) {
  QStringList lines;
  if (shortened == 1) {
    lines << QCoreApplication::translate("DocumentCommands",
                                         "1 nota è stata accorciata al valore più lungo che rientra nella sua durata; "
                                         "il resto è diventato pausa.");
  } else if (shortened > 1) {
    lines << QCoreApplication::translate(
                 "DocumentCommands",
                 "%1 note sono state accorciate al valore più lungo che rientra nella loro durata; "
                 "il resto è diventato pausa.")
                 .arg(shortened);
  }
  if (moved == 1) {
    lines << QCoreApplication::translate("DocumentCommands",
                                         "1 nota fuori dall'estensione della tastiera è stata spostata di ottava.");
  } else if (moved > 1) {
    lines << QCoreApplication::translate("DocumentCommands",
                                         "%1 note fuori dall'estensione della tastiera sono state spostate di ottava.")
                 .arg(moved);
  }
  if (lines.isEmpty()) return {};
  lines.prepend(
      QCoreApplication::translate("DocumentCommands", "Il file MIDI \"%1\" è stato importato.").arg(Native(path)));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

QString DocumentCommands::ScoreDialogFolder() const {
  const QString folder = QDir(programFolder_).filePath(QStringLiteral("Pentara"));
  return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

Status DocumentCommands::AskToSaveIfModified() {
  if (!IsOn(editor_.Store().Modified)) return {};
  const QString text =
      QCoreApplication::translate("DocumentCommands", "La partitura ha modifiche non salvate. Salvarle?");
  switch (platform_.AskSaveChanges(QString::fromLatin1(Editor::kCaption), text)) {
    case SaveChoice::kSave:
      return SaveScore();
    case SaveChoice::kDiscard:
      return {};
    case SaveChoice::kCancel:
      break;
  }
  return Fail(QStringLiteral("cancelled"), kDialogCancelled);
}

QString DocumentCommands::ScoreTitle() const {
  // The score's own file as the undo stack keeps it: an undone Open gives the
  // earlier score its name back.
  const QString& path = editor_.Edits().DocumentPath();
  if (path.isEmpty()) return QCoreApplication::translate("DocumentCommands", "Senza titolo");
  return QFileInfo(path).completeBaseName();
}

QString DocumentCommands::ExportFile(const char* filter, const QString& extension, const char* kind,
                                     const std::function<QByteArray()>& build) {
  FileDialogRequest request{QCoreApplication::translate("DocumentCommands", filter), ScoreDialogFolder(),
                            SuggestExportFileName(scoreDialogFileName_, extension)};
  const std::optional<QString> chosen = platform_.ChooseSaveFile(request);
  if (!chosen || chosen->isEmpty()) return {};
  const QString path = ExportFileNameForSave(*chosen, extension);
  const Status written = WriteFileAtomically(path, build());
  if (!written) {
    platform_.ShowNotice(QCoreApplication::translate("DocumentCommands", "Impossibile scrivere il file %1 \"%2\": %3")
                             .arg(QString::fromLatin1(kind), Native(path), written.reason()));
  }
  return *chosen;
}

void DocumentCommands::ExportMidi() {
  const QString chosen = ExportFile(kMidiFilter, QStringLiteral(".mid"), "MIDI", [this] {
    return BuildMidiFile(editor_.Store(), editor_.Practice().Accompaniment());
  });
  if (!chosen.isEmpty()) midiDialogFileName_ = chosen;
}

void DocumentCommands::ExportMusicXml() {
  ExportFile(kMusicXmlFilter, QStringLiteral(".musicxml"), "MusicXML",
             [this] { return WriteMusicXml(editor_.Store(), ScoreTitle()); });
}

void DocumentCommands::ExportLilyPond() {
  ExportFile(kLilyPondFilter, QStringLiteral(".ly"), "LilyPond",
             [this] { return WriteLilyPond(editor_.Store(), ScoreTitle()); });
}

void DocumentCommands::ExportAbc() {
  ExportFile(kAbcFilter, QStringLiteral(".abc"), "ABC", [this] { return WriteAbc(editor_.Store(), ScoreTitle()); });
}

void DocumentCommands::ExportPdf() {
  // The name offered is the score's, with the extension of a PDF file.
  QString suggested = pdfDialogFileName_;
  if (suggested.isEmpty() && !scoreDialogFileName_.isEmpty()) {
    const QFileInfo score(scoreDialogFileName_);
    suggested = QDir(score.path()).filePath(score.completeBaseName() + QStringLiteral(".pdf"));
  }
  FileDialogRequest request{QString::fromLatin1(kPdfFilter), ScoreDialogFolder(), suggested};
  const std::optional<QString> chosen = platform_.ChooseSaveFile(request);
  if (!chosen || chosen->isEmpty()) return;
  pdfDialogFileName_ = *chosen;
  QString path = *chosen;
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  const PdfInfo info{QFileInfo(scoreDialogFileName_).fileName(), QString::fromLatin1(Editor::kCaption)};
  const Status written = ExportPagesPdf(editor_.Page(), path, info);
  if (!written) {
    platform_.ShowNotice(QCoreApplication::translate("DocumentCommands", "Impossibile scrivere il file PDF \"%1\": %2")
                             .arg(Native(path), written.reason()));
  }
}

Status DocumentCommands::SaveScore() {
  const QString& path = editor_.Edits().DocumentPath();
  if (path.isEmpty()) return SaveScoreAs();
  return WriteScore(path);
}

Status DocumentCommands::SaveScoreAs() {
  QString offered = scoreDialogFileName_;
  for (;;) {
    FileDialogRequest request{QCoreApplication::translate("DocumentCommands", kScoreFilter), ScoreDialogFolder(),
                              offered};
    const std::optional<QString> chosen = platform_.ChooseSaveFile(request);
    if (!chosen || chosen->isEmpty()) return Fail(QStringLiteral("no file chosen"), kDialogCancelled);
    offered = *chosen;
    const QString path = ScoreFileNameForSave(*chosen);
    // Another file of that name is replaced only when the user says so; No
    // goes back to the dialog.
    if (QFileInfo::exists(path) &&
        !platform_.AskYesNo(QString::fromLatin1(Editor::kCaption),
                            QCoreApplication::translate("DocumentCommands", "Il file «%1» esiste già. Sostituirlo?")
                                .arg(QFileInfo(path).fileName()),
                            true)) {
      continue;
    }
    scoreDialogFileName_ = *chosen;
    return WriteScore(path);
  }
}

Status DocumentCommands::WriteScore(const QString& path) {
  Status written = WriteFileAtomically(path, WriteScoreText(editor_.Store()));
  if (!written) {
    platform_.ShowNotice(QCoreApplication::translate("DocumentCommands", "Impossibile salvare la partitura \"%1\": %2")
                             .arg(Native(path), written.reason()));
    return written;
  }
  partlyReadName_.clear();
  editor_.Store().Modified = kFlagOff;
  editor_.ScoreSettled();
  editor_.Edits().Saved(path);
  return {};
}

Status DocumentCommands::OpenScore() {
  FileDialogRequest request{QCoreApplication::translate("DocumentCommands", kOpenFilter), ScoreDialogFolder(),
                            scoreDialogFileName_};
  const std::optional<QString> chosen = platform_.ChooseOpenFile(request);
  if (!chosen || chosen->isEmpty()) return Fail(QStringLiteral("no file chosen"), kDialogCancelled);
  Status opened = OpenScoreFile(*chosen, /*abcTune=*/0, /*askMidiTrack=*/true);
  if (!opened && opened.code() != kDialogCancelled) platform_.ShowNotice(opened.reason());
  return opened;
}

Status DocumentCommands::OpenScoreFile(const QString& path, int abcTune, bool askMidiTrack) {
  // The score dialog offers this name next time, and the exports derive their
  // suggestions from it, whether or not the file can be read; for a MIDI file
  // it is the score file name next to it.
  const AbcTuneChoice tune{abcTune, editor_.chooseAbcTune};
  Result<OpenedScore> read = ReadScoreOrMidiFile(path, {}, tune);
  // Closing the list of an ABC file's tunes keeps the score as it is.
  if (!read && read.code() == kAbcTuneNotChosen) return Fail(read.reason(), kDialogCancelled);
  if (askMidiTrack && read && read.value().midiCandidates.size() > 1) {
    const std::optional<MidiImportChoice> choice = AskMidiTrack(platform_, read.value());
    if (!choice) return {};  // cancelled: the score stays as it was
    const MelodyCandidate& proposed = read.value().midiCandidates[static_cast<size_t>(read.value().midiChosen)];
    if (choice->track != proposed.track || choice->channel != proposed.channel)
      read = ReadScoreOrMidiFile(path, *choice, tune);
  }
  const bool midi = read ? read.value().fromMidi : IsImportFailure(read.code());
  scoreDialogFileName_ = midi ? ScoreNameAfterImport(path) : path;
  if (!read) {
    if (!midi) return Fail(ScoreReadFailureText(path, read.failure()));
    if (read.code() == kAbcNoSuchTune)
      return Fail(QCoreApplication::translate("DocumentCommands",
                                              "Il file ABC \"%1\" non contiene il brano X:%2; contiene i brani X: %3.")
                      .arg(Native(path))
                      .arg(abcTune)
                      .arg(read.reason()));
    if (IsAbcFailure(read.code()))
      return Fail(QCoreApplication::translate("DocumentCommands", "Impossibile importare il file ABC \"%1\": %2")
                      .arg(Native(path), read.reason()));
    if (read.code() == kMusicXmlRefused)
      return Fail(QCoreApplication::translate("DocumentCommands", "Impossibile importare il file MusicXML \"%1\": %2")
                      .arg(Native(path), read.reason()));
    const QString text =
        read.code() == kMidiRefused
            ? QCoreApplication::translate("DocumentCommands", "Impossibile importare il file MIDI \"%1\": %2")
            : QCoreApplication::translate("DocumentCommands", "Impossibile aprire il file MIDI \"%1\": %2");
    return Fail(text.arg(Native(path), read.reason()));
  }
  // The page is reset only now that the file is known to be readable; the staff
  // picture comes first so that a missing one leaves the old score in place.
  if (!editor_.LoadStaffPicture())
    return Fail(
        QCoreApplication::translate("DocumentCommands", "La partitura \"%1\" non è stata aperta.").arg(Native(path)));
  if (read.value().fromMidi) return ImportMidiScore(read.value(), path);
  if (read.value().read.EndedEarly()) return OpenPartlyRead(read.value().read, path);
  partlyReadName_.clear();
  editor_.ShowScore(read.value().read, path);
  editor_.Store().Modified = kFlagOff;
  editor_.ScoreSettled();
  return {};
}

Status DocumentCommands::OpenPartlyRead(const ScoreReadResult& read, const QString& path) {
  // A plain Save would write back only the part that was read and lose the
  // rest: the score is unnamed and modified, and Save offers a name of its own.
  const QFileInfo file(path);
  partlyReadName_ = file.completeBaseName();
  scoreDialogFileName_ =
      file.dir().filePath(partlyReadName_ + QCoreApplication::translate("DocumentCommands", " (recuperato).tvm"));
  editor_.ShowScore(read, path, /*asSaved=*/false);
  editor_.Store().Modified = kFlagOn;
  return {};
}

Status DocumentCommands::ImportMidiScore(const OpenedScore& opened, const QString& path) {
  if (opened.fromAbc) return ImportAbcScore(opened, path);
  editor_.ShowEvents(opened.read.events, opened.read.properties,
                     QCoreApplication::translate("DocumentCommands", "importazione MIDI"), QString(), false);
  // Unnamed, so that Save asks for a score file name, and modified, since the
  // melody is in no score file yet.
  editor_.Store().Modified = kFlagOn;
  QString notice = ImportNotice(opened.report, QFileInfo(path).fileName());
  if (notice.isEmpty()) notice = ImportNotice(path, opened.shortenedNotes, opened.movedNotes);
  if (!notice.isEmpty()) platform_.ShowNotice(notice);
  return {};
}

Status DocumentCommands::ImportAbcScore(const OpenedScore& opened, const QString& path) {
  editor_.ShowEvents(opened.read.events, opened.read.properties,
                     QCoreApplication::translate("DocumentCommands", "importazione ABC"), QString(), false);
  // Unnamed and modified, as a MIDI import.
  editor_.Store().Modified = kFlagOn;
  const QString notice = AbcImportNoticeText(opened.abcNotice);
  if (!notice.isEmpty()) {
    platform_.ShowNotice(
        QCoreApplication::translate("DocumentCommands", "Il brano X:%1 del file ABC \"%2\" è stato importato.\n%3")
            .arg(opened.abcTuneNumber)
            .arg(QFileInfo(path).fileName(), notice));
  }
  return {};
}

void DocumentCommands::NewScore() {
  // A save that is cancelled or fails keeps the score.
  if (!AskToSaveIfModified()) return;
  partlyReadName_.clear();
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
  (void)OpenScore();  // a score read is unmodified, an imported one modified; a failure showed its notice
}

void DocumentCommands::ExitCommand() {
  if (editor_.View()) {
    editor_.View()->RequestClose();
  } else if (ConfirmExit()) {
    editor_.CloseEditor();
  }
}

bool DocumentCommands::ConfirmExit() {
  // Nothing unsaved: nothing to ask. A save that is cancelled or fails keeps the window open and the score.
  return AskToSaveIfModified().ok();
}

}  // namespace pentara
