// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtplatform/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/Editor.h"
#include "qtplatform/ListChoiceDialog.h"
#include "render/ImagePrinter.h"

namespace pentara {

// Carries out the program's requests for message boxes, file and list choices, printing, pictures
// and the clipboard through Qt. Questions and notices call BeforeModal first; then, with
// unattended_ set, they print to standard error and return a fixed answer, otherwise they run a
// box that blocks until it is closed. Both file choosers go through RunFileDialog, which gets its
// filter from QtNameFilter. A cancelled choice comes back as nullopt, while a picture or print
// failure carries a reason.
Result<QImage> LoadPictureFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile())
    return Fail(QCoreApplication::translate("QtPlatform", "File non trovato: %1").arg(QDir::toNativeSeparators(path)));
  QImageReader reader(path);
  QImage image = reader.read();
  if (image.isNull()) {
    return Fail(QCoreApplication::translate("QtPlatform", "Immagine non leggibile: %1 (%2)")
                    .arg(QDir::toNativeSeparators(path), reader.errorString()));
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

// Walks the parts in pairs, description then patterns: "Songs|*.a;*.b" becomes "Songs (*.a *.b)",
// because Qt separates patterns by spaces, not semicolons.
QString QtNameFilter(const QString& pairedFilter) {
  const QStringList parts = pairedFilter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    // A last description without a partner gets empty patterns and is then passed on as it stands.
    QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // When the description already has a parenthesis, the pattern half is dropped; adding it would
    // give a second pair of parentheses.
    if (description.contains(QLatin1Char('(')) || patterns.isEmpty()) {
      // Qt reads the patterns from the parentheses of the description.
      filters << description;
    } else {
      filters << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
  }
  return filters.join(QStringLiteral(";;"));
}

QString PlainLineBreaks(QString text) {
  // The pairs must go before the single CR: replaced first, the CR of a CR LF would become a
  // second line break. Two CR LF in a row still give two breaks, as the LF CR in their middle
  // becomes one LF and the remaining CR LF another.
  text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

namespace {
void PrintUnattended(const QString& text) {
  std::fprintf(stderr, "pentara: %s\n", PlainLineBreaks(text).toLocal8Bit().constData());
}
}  // namespace

// Only Yes gives true; closing the box in another way counts as No. Yes is the default button on
// screen, yet an unattended run answers No.
bool QtPlatform::AskYesNo(const QString& title, const QString& text, bool questionIcon) {
  BeforeModal();
  if (unattended_) {
    PrintUnattended(text + QCoreApplication::translate("QtPlatform", " (no)"));
    return false;
  }
  QMessageBox box(questionIcon ? QMessageBox::Question : QMessageBox::NoIcon, title, PlainLineBreaks(text),
                  QMessageBox::Yes | QMessageBox::No, parent_.data());
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

SaveChoice QtPlatform::AskSaveChanges(const QString& title, const QString& text) {
  BeforeModal();
  if (unattended_) {
    PrintUnattended(text + QCoreApplication::translate("QtPlatform", " (Annulla)"));
    // Cancel neither saves nor discards, so an unattended run makes no decision about the user's
    // changes.
    return SaveChoice::kCancel;
  }
  QMessageBox box(QMessageBox::Warning, title, PlainLineBreaks(text), QMessageBox::NoButton, parent_.data());
  QPushButton* save = box.addButton(QCoreApplication::translate("QtPlatform", "&Salva"), QMessageBox::AcceptRole);
  QPushButton* discard =
      box.addButton(QCoreApplication::translate("QtPlatform", "&Non salvare"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QCoreApplication::translate("QtPlatform", "&Annulla"), QMessageBox::RejectRole);
  // Object names let code find a button whatever language its label is in.
  save->setObjectName(QStringLiteral("saveChangesSave"));
  discard->setObjectName(QStringLiteral("saveChangesDiscard"));
  cancel->setObjectName(QStringLiteral("saveChangesCancel"));
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  // With custom buttons the value of exec() does not identify the choice, so the clicked button is
  // compared. Escape counts as the cancel button set above.
  if (box.clickedButton() == save) return SaveChoice::kSave;
  if (box.clickedButton() == discard) return SaveChoice::kDiscard;
  return SaveChoice::kCancel;
}

void QtPlatform::ShowNotice(const QString& text) { ShowNoticeWithDetail(text, QString()); }

// ShowNotice arrives here with an empty detail, which adds neither informative text nor an extra
// line in the unattended output.
void QtPlatform::ShowNoticeWithDetail(const QString& text, const QString& detail) {
  BeforeModal();
  if (unattended_) {
    PrintUnattended(detail.isEmpty() ? text : text + QLatin1Char('\n') + detail);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(Editor::kCaption), PlainLineBreaks(text), QMessageBox::Ok,
                  parent_.data());
  if (!detail.isEmpty()) box.setInformativeText(PlainLineBreaks(detail));
  box.exec();
}

std::optional<QString> QtPlatform::RunFileDialog(const FileDialogRequest& request, bool save) {
  BeforeModal();
  QFileDialog dialog(parent_.data());
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setNameFilter(QtNameFilter(request.filter));
  QString folder = request.initialDir;
  QString name = request.fileName;
  const QFileInfo named(name);
  // An absolute name overrides initialDir: "/music/a.tvm" gives folder "/music" and name "a.tvm".
  if (!name.isEmpty() && named.isAbsolute()) {
    // A full name chosen earlier: open in its folder.
    folder = named.absolutePath();
    name = named.fileName();
  }
  // A folder that no longer exists is skipped, and the dialog keeps its own starting folder.
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) dialog.setDirectory(folder);
  if (save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The caller decides about the extension and about replacing a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDefaultSuffix(QString());
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  // Comes after setDirectory, since the bare name is looked up in the dialog's current folder.
  if (!name.isEmpty()) dialog.selectFile(name);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
  return chosen.front();
}

std::optional<QString> QtPlatform::ChooseOpenFile(const FileDialogRequest& request) {
  return RunFileDialog(request, false);
}

std::optional<QString> QtPlatform::ChooseSaveFile(const FileDialogRequest& request) {
  return RunFileDialog(request, true);
}

std::optional<int> QtPlatform::ChooseFromList(const ListChoiceRequest& request) {
  if (unattended_) return request.preselected;
  BeforeModal();
  return RunListChoiceDialog(parent_, request);
}

Status QtPlatform::PrintImages(const std::vector<QImage>& images) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // Pages go straight to the default printer without a print dialog, so having none is reported
  // before a QPrinter is built.
  if (info.isNull()) return Fail(QCoreApplication::translate("QtPlatform", "Nessuna stampante installata"));
  QPrinter printer(info);
  return PrintImagesOn(printer, images);
}

Result<QImage> QtPlatform::LoadPicture(const QString& path) { return LoadPictureFile(path); }

void QtPlatform::SetBusyCursor(bool busy) {
  // Qt stacks override cursors, and each set needs its own restore. Ignoring a repeated value
  // keeps at most one on the stack, so a single false ends the busy state after several true
  // calls.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

QString QtPlatform::ClipboardText() { return QGuiApplication::clipboard()->text(); }

void QtPlatform::SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void QtPlatform::EndProgram(int exitCode) {
  // std::exit runs no destructor of main's objects, so what they would release
  // at the end is released here.
  BeforeEnd();
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(exitCode);
}

}  // namespace pentara
