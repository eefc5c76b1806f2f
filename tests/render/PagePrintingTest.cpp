// SPDX-License-Identifier: GPL-3.0-or-later
// "Stampa" through the platform, the printer drawing itself (checked through a PDF
// read back with pdftoppm) and the PNG export of the page.
#include <gtest/gtest.h>

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "RenderTestRig.h"
#include "render/ImagePrinter.h"
#include "render/PagePrinting.h"
#include "render/PlayMarker.h"
#include "render/RestsAndDeletion.h"

namespace pentara::testing {
namespace {

TEST(PrintPage, PrintsTheVisiblePageWithAShowingMarker) {
  PageRig rig;
  rig.EnterNote(8);
  ScoreEvent marked = rig.store[1];
  DrawPlayMarker(rig.page, marked);
  PrintPage(rig.page, rig.platform);
  ASSERT_EQ(rig.platform.printed.size(), 1u);
  ASSERT_EQ(rig.platform.printed[0].size(), 1u);  // one page, one sheet
  const QImage& printed = rig.platform.printed[0][0];
  EXPECT_EQ(printed.size(), QSize(729, 950));
  EXPECT_EQ(printed.convertToFormat(QImage::Format_RGB32), rig.L(3).copy(0, 0, 729, 950));
  EXPECT_EQ(Px(printed, 43, 20), 0x008000);
  EXPECT_TRUE(rig.platform.notices.isEmpty());
}

TEST(PrintPage, PrinterFailureGivesANoticeWithTheReason) {
  PageRig rig;
  rig.platform.printError = "nessuna stampante installata";
  PrintPage(rig.page, rig.platform);
  EXPECT_EQ(rig.platform.notices, QStringList{"Impossibile stampare: nessuna stampante installata"});
}

TEST(ExportPagePng, WritesThePageWithoutTheMarker) {
  QTemporaryDir dir;
  PageRig rig;
  rig.EnterNote(2);
  DrawPlayMarker(rig.page, rig.store[1]);
  const QString path = dir.filePath("page.png");
  const Status exported = ExportPagePng(rig.page, path);
  ASSERT_TRUE(exported) << exported.reason().toStdString();
  const QImage written = Rgb32(QImage(path));
  EXPECT_EQ(written.size(), QSize(729, 950));
  EXPECT_EQ(written, rig.L(1).copy(0, 0, 729, 950));
}

TEST(ExportPagePng, UnwritablePathFails) {
  PageRig rig;
  const Status exported = ExportPagePng(rig.page, "/nonexistent-folder/page.png");
  EXPECT_FALSE(exported);
  EXPECT_FALSE(exported.reason().isEmpty());
}

// Prints into a PDF with 18 pt (24 px at 96 dpi) margins on a 600 x 840 pt sheet and
// reads it back as 96 dpi pixels. pdftoppm smooths an image drawn at 1:1 (it
// interpolates below a 4x enlargement), so the sheet is rasterised at 4 x 96 dpi,
// where every page pixel becomes a plain 4 x 4 block, and one pixel of each block is kept.
QImage PrintThroughPdf(const QImage& image, const QString& dir, QString* error) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir + "/print.pdf");
  printer.setPageLayout(QPageLayout(QPageSize(QSizeF(600, 840), QPageSize::Point), QPageLayout::Portrait,
                                    QMarginsF(18, 18, 18, 18), QPageLayout::Point));
  const Status printed = PrintImagesOn(printer, {image});
  *error = printed.reason();
  if (!printed) return {};
  QProcess tool;
  tool.start("pdftoppm", {"-png", "-r", "384", "-singlefile", dir + "/print.pdf", dir + "/print"});
  if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
    *error = "pdftoppm failed: " + QString::fromLocal8Bit(tool.readAllStandardError());
    return {};
  }
  const QImage fine = Rgb32(QImage(dir + "/print.png"));
  QImage sheet(fine.width() / 4, fine.height() / 4, QImage::Format_RGB32);
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x) sheet.setPixel(x, y, fine.pixel(4 * x + 1, 4 * y + 1));
  return sheet;
}

TEST(PrintImagesOn, PdfShowsThePagePixelForPixelAtTheTopLeftOfThePrintableArea) {
  if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm missing";
  QTemporaryDir dir;
  PageRig rig;
  rig.EnterNote(8);
  rig.EnterNote(2);
  const QImage page = rig.L(3).copy(0, 0, 729, 950);
  QString error;
  const QImage sheet = PrintThroughPdf(page, dir.path(), &error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_GE(sheet.width(), 24 + 729);
  ASSERT_GE(sheet.height(), 24 + 950);
  // Staff lines, the stem of the first note and the sharp land 24 px in, unchanged.
  EXPECT_EQ(Px(sheet, 24 + 4, 24 + 38), kBlack);
  EXPECT_EQ(Px(sheet, 24 + 720, 24 + 38 + 72 * 11), kBlack);
  EXPECT_EQ(Px(sheet, 24 + 721, 24 + 38), kWhite);
  EXPECT_EQ(Px(sheet, 24 + 47, 24 + 48), kBlack);  // stem of the first note, off the lines
  EXPECT_EQ(Px(sheet, 24 + 61, 24 + 75), kBlack);  // left stroke of the sharp at x 58
  EXPECT_EQ(Px(sheet, 23, 23), kWhite);            // margin
  EXPECT_EQ(sheet.copy(24, 24, 729, 950), page);
}

TEST(PrintImagesOn, NullImageIsAnError) {
  QTemporaryDir dir;
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("x.pdf"));
  EXPECT_FALSE(PrintImagesOn(printer, {QImage()}).reason().isEmpty());
}

TEST(PrintImagesOn, UnwritableOutputIsAnError) {
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName("/nonexistent-folder/x.pdf");
  EXPECT_FALSE(PrintImagesOn(printer, {QImage(10, 10, QImage::Format_RGB32)}).reason().isEmpty());
}

}  // namespace
}  // namespace pentara::testing
