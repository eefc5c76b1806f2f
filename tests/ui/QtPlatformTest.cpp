// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt platform: filters and texts as Qt wants them, pictures, and
// the file dialogs as the user gets them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "qtplatform/QtPlatform.h"

namespace pentara {
namespace {

// A description that already carries its pattern is kept as it is. One without it gets the
// patterns in brackets, with spaces for the semicolons, so "Testo|*.txt;*.log" becomes "Testo
// (*.txt *.log)". Several pairs are joined by ";;".
TEST(QtPlatform, FiltersAndLineBreaksTakeQtForms) {
  const std::pair<const char*, const char*> filters[] = {
      {"Music File (*.tvm)|*.tvm", "Music File (*.tvm)"},
      {"Music File (*.mid)|*.mid", "Music File (*.mid)"},
      {"Testo|*.txt;*.log", "Testo (*.txt *.log)"},
      {"Music File (*.tvm)|*.tvm|Tutti|*.*", "Music File (*.tvm);;Tutti (*.*)"},
  };
  for (const auto& [vb, qt] : filters) EXPECT_EQ(QtNameFilter(QString::fromLatin1(vb)), qt) << vb;
  // "\n\r" and "\r\n" each count as one break, and so does a lone "\r". The run "\n\r\n\r" must be
  // read from the left as two pairs, which gives one empty line between a and b.
  EXPECT_EQ(PlainLineBreaks("a\n\r\n\rb\n\rc\r\nd\re"), "a\n\nb\nc\nd\ne");
}

TEST(QtPlatform, LoadsPicturesAsRgbOrSaysWhichFileFailed) {
  QTemporaryDir dir;
  const QString good = dir.filePath("good.bmp");
  // An indexed picture, so that the RGB32 check below proves a conversion took place. Index 1 is
  // white in the colour table.
  QImage picture(5, 7, QImage::Format_Indexed8);
  picture.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  picture.fill(1);
  ASSERT_TRUE(picture.save(good, "BMP"));
  const QString garbage = dir.filePath("garbage.bmp");
  QFile f(garbage);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a picture");
  f.close();

  const QImage loaded = LoadPictureFile(good).value();
  EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
  EXPECT_EQ(loaded.size(), QSize(5, 7));
  EXPECT_EQ(loaded.pixel(2, 3), qRgb(255, 255, 255));
  // Three ways to fail: no such file, bytes that are no picture, and a folder.
  for (const QString& bad : {dir.filePath("missing.gif"), garbage, dir.path()}) {
    const Result<QImage> failed = LoadPictureFile(bad);
    const QString& error = failed.reason();
    EXPECT_TRUE(!failed.ok()) << bad.toStdString();
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(bad))) << error.toStdString();
  }
}

}  // namespace
}  // namespace pentara
