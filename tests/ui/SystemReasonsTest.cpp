// SPDX-License-Identifier: GPL-3.0-or-later
// The system's reasons for a failed call in the interface language, whatever
// locale the program was started in.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>

#include "qtplatform/SystemReasons.h"

namespace pentara {
namespace {

TEST(SystemReasons, FollowTheInterfaceLanguage) {
  const std::string messages = std::setlocale(LC_MESSAGES, nullptr);
  const QByteArray language = qgetenv("LANGUAGE");
  QFile missing(QStringLiteral("/nonexistent/score.tvm"));

  UseSystemReasonsOf(InterfaceLanguage::kEnglish);
  EXPECT_STREQ(std::strerror(ENOENT), "No such file or directory");
  EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
  EXPECT_TRUE(missing.errorString().contains(QLatin1String("No such file or directory")))
      << missing.errorString().toStdString();

  // glibc's Italian messages come with libc-l10n; without them the reasons stay English.
  if (QFileInfo::exists(QStringLiteral("/usr/share/locale/it/LC_MESSAGES/libc.mo"))) {
    UseSystemReasonsOf(InterfaceLanguage::kItalian);
    EXPECT_STREQ(std::strerror(ENOENT), "File o directory non esistente");
    EXPECT_STREQ(std::strerror(EACCES), "Permesso negato");
    // Qt translates a few reasons itself (qtbase_it); the others are the C library's.
    QFile underAFile(QStringLiteral("/etc/passwd/score.tvm"));
    EXPECT_FALSE(underAFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(underAFile.errorString().contains(QString::fromUtf8("Non è una directory")))
        << underAFile.errorString().toStdString();
    UseSystemReasonsOf(InterfaceLanguage::kEnglish);
    EXPECT_STREQ(std::strerror(ENOENT), "No such file or directory");
  }
  std::setlocale(LC_MESSAGES, messages.c_str());
  qputenv("LANGUAGE", language);
}

}  // namespace
}  // namespace pentara
