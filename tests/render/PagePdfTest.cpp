// SPDX-License-Identifier: GPL-3.0-or-later
// Every page into a PDF: read back with pdfinfo (pages, size, title, creator) and
// rasterised with pdftoppm, compared pixel for pixel with the page pictures.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "RenderTestRig.h"
#include "render/PagePdf.h"
#include "render/PlayMarker.h"

namespace pentara::testing {
namespace {

QString RunTool(const QString& tool, const QStringList& arguments, QString* error) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    *error = tool + " failed: " + QString::fromLocal8Bit(process.readAllStandardError());
    return {};
  }
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

TEST(PagesPdf, ThreePagesOnA4AtTheirNaturalSizeCentredAndLossless) {
  if (QStandardPaths::findExecutable("pdftoppm").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
    GTEST_SKIP() << "poppler-utils missing";
  QTemporaryDir dir;
  PageRig rig;
  for (int i = 0; i < 2 * 444 + 3; ++i) ASSERT_TRUE(rig.EnterNote(i % 3 ? 8 : 2));
  ASSERT_EQ(rig.page.PageCount(), 3);
  DrawPlayMarker(rig.page, rig.store[2 * 444 + 3]);  // not in the document
  const QString path = dir.filePath("score.pdf");
  ASSERT_TRUE(ExportPagesPdf(rig.page, path, PdfInfo{"melodia.tvm", "Pentara"}));

  QString error;
  const QString info = RunTool("pdfinfo", {path}, &error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+melodia.tvm\\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+Pentara\\n"))) << info.toStdString();
  const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts").match(info);
  ASSERT_TRUE(size.hasMatch()) << info.toStdString();
  EXPECT_NEAR(size.captured(1).toDouble(), 595.28, 0.5);  // A4
  EXPECT_NEAR(size.captured(2).toDouble(), 841.89, 0.5);

  // At 4 x 96 dpi every page pixel is a plain 4 x 4 block (pdftoppm smooths
  // smaller enlargements); one pixel of each block is kept. The 729 x 950 picture
  // stands centred on the 793 x 1122 px sheet: 32 px from the left, 86 from the top.
  RunTool("pdftoppm", {"-png", "-r", "384", path, dir.filePath("sheet")}, &error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  for (int p = 1; p <= 3; ++p) {
    const QImage fine = Rgb32(QImage(dir.filePath(QString("sheet-%1.png").arg(p))));
    ASSERT_FALSE(fine.isNull()) << "no sheet " << p;
    QImage sheet(fine.width() / 4, fine.height() / 4, QImage::Format_RGB32);
    for (int y = 0; y < sheet.height(); ++y)
      for (int x = 0; x < sheet.width(); ++x) sheet.setPixel(x, y, fine.pixel(4 * x + 1, 4 * y + 1));
    EXPECT_EQ(sheet.copy(32, 86, 729, 950), rig.L(1, p)) << "page " << p;
    EXPECT_EQ(Px(sheet, 31, 85), kWhite);
    EXPECT_EQ(Px(sheet, 32 + 4, 86 + 38), kBlack);  // the first staff line's left end
  }
}

TEST(PagesPdf, UnwritablePathFails) {
  PageRig rig;
  EXPECT_FALSE(ExportPagesPdf(rig.page, "/nonexistent-folder/x.pdf", PdfInfo{}).reason().isEmpty());
}

}  // namespace
}  // namespace pentara::testing
