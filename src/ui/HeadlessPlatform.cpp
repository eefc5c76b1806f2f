/*
 * Stands in for the window's dialogs when there is none: messages go to standard error, questions
 * are answered no, and printing is declined with a reason.
 */
#include "ui/HeadlessPlatform.h"

#include <cstdio>
#include <cstdlib>

#include "ui/QtPlatform.h"

namespace pentara {

namespace {

void PrintError(const QString& text) {
  const QByteArray bytes = PlainLineBreaks(text).toLocal8Bit();
  std::fprintf(stderr, "pentara: %s\n", bytes.constData());
}

}  // namespace

bool HeadlessPlatform::AskYesNo(const QString&, const QString& text, bool) {
  PrintError(text + QStringLiteral(" (no)"));
  return false;
}

void HeadlessPlatform::ShowNotice(const QString& text) {
  // Callers compare this count before and after a step to learn whether it raised a notice.
  ++notices_;
  PrintError(text);
}

QString HeadlessPlatform::PrintImage(const QImage&) {
  return QStringLiteral("nessuna stampa senza finestra");
}

QImage HeadlessPlatform::LoadPicture(const QString& path, QString* error) {
  return LoadPictureFile(path, error);
}

void HeadlessPlatform::EndProgram(int exitCode) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(exitCode);
}

}  // namespace pentara
