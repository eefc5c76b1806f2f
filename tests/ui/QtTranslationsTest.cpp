// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Italian: the message box buttons and the file dialog.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "qtplatform/QtTranslations.h"

namespace pentara {
namespace {

TEST(QtTranslations, MessageBoxesAndFileDialogsSpeakItalian) {
  QTranslator translator;
  const Status installed = InstallQtItalianTexts(translator);
  ASSERT_TRUE(installed.ok()) << installed.reason().toStdString();

  QMessageBox box(QMessageBox::Question, "Pentara", "Vuoi Salvare?", QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8("&Sì"));
  EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&No"));
  QMessageBox notice(QMessageBox::NoIcon, "Pentara", "Pagina completa", QMessageBox::Ok);
  EXPECT_EQ(notice.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
  // The warning the file dialog gives for a name that does not exist.
  const QString missing =
      QCoreApplication::translate("QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.");
  EXPECT_FALSE(missing.contains("File not found")) << missing.toStdString();

  QCoreApplication::removeTranslator(&translator);
  QMessageBox english(QMessageBox::Question, "Pentara", "?", QMessageBox::Yes);
  EXPECT_EQ(english.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
}

}  // namespace
}  // namespace pentara
