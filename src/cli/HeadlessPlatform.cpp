// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessPlatform.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "qtplatform/QtPlatform.h"

namespace pentara {

namespace {

// A copy private to this file: if cli/CommandLine.h were included here, its function of the same
// name would make the calls below ambiguous.
void PrintError(const QString& text) {
  const QByteArray bytes = PlainLineBreaks(text).toLocal8Bit();
  std::fprintf(stderr, "pentara: %s\n", bytes.constData());
}

}  // namespace

// The question is printed together with its answer, so that standard error shows what was decided.
bool HeadlessPlatform::AskYesNo(const QString&, const QString& text, bool) {
  PrintError(text + QCoreApplication::translate("HeadlessPlatform", " (no)"));
  return false;
}

void HeadlessPlatform::ShowNotice(const QString& text) { PrintError(text); }

void HeadlessPlatform::ShowNoticeWithDetail(const QString& text, const QString& detail) {
  PrintError(detail.isEmpty() ? text : text + QLatin1Char('\n') + detail);
}

Status HeadlessPlatform::PrintImages(const std::vector<QImage>&) {
  return Fail(QCoreApplication::translate("HeadlessPlatform", "nessuna stampa senza finestra"));
}

Result<QImage> HeadlessPlatform::LoadPicture(const QString& path) { return LoadPictureFile(path); }

// std::exit does not unwind the stack: the callers' local objects are not destroyed, so whatever
// they must finish has to be done before this call.
void HeadlessPlatform::EndProgram(int exitCode) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(exitCode);
}

}  // namespace pentara
