// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pictures of the data folder, the pictures built into the editor and
// the icons installed for the desktop.
//
//   draw_pictures OUTDIR_DATA OUTDIR_BUILTIN OUTDIR_ICONS
//
// Everything is drawn pixel by pixel from fixed figures, so the same files come
// out on every run; the build checks the committed pictures against this.
#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "AppIcon.h"
#include "Figures.h"
#include "TitleFont.h"

namespace {

using pentara::tools::GreyCanvas;

// Writes a grey canvas as a GIF with a palette of the sixteen grey levels
// (index i is grey 17 i: 0 black, 15 white).
bool WriteGreyGif(const GreyCanvas& canvas, const QString& path, std::string* error) {
  // O_TRUNC drops the old contents, so a shorter picture leaves no tail of an earlier, longer file
  // behind.
  const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    *error = std::strerror(errno);
    return false;
  }
  int status = 0;
  GifFileType* gif = EGifOpenFileHandle(fd, &status);  // closes fd when done
  if (gif == nullptr) {
    // Without a GIF handle nothing has taken over the descriptor, so it is closed here.
    close(fd);
    *error = GifErrorString(status);
    return false;
  }
  std::array<GifColorType, 16> colors{};
  for (int i = 0; i < 16; ++i) {
    // The factor 17 spreads the indices over the full byte: 0 gives 0, 8 gives 136 and 15 gives
    // 255.
    const auto v = static_cast<GifByteType>(i * 17);
    colors[static_cast<size_t>(i)] = GifColorType{v, v, v};
  }
  ColorMapObject* map = GifMakeMapObject(16, colors.data());
  // The chain stops at the first failed call. The screen descriptor carries the palette and has to
  // come before the image descriptor, which passes no palette of its own and so uses the shared
  // one. The 15 makes white the background.
  bool ok = map != nullptr && EGifPutScreenDesc(gif, canvas.Width(), canvas.Height(), 4, 15, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, canvas.Width(), canvas.Height(), false, nullptr) == GIF_OK;
  std::vector<GifPixelType> row(static_cast<size_t>(canvas.Width()));
  for (int y = 0; ok && y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      // The inverse of the palette rule, rounding down: grey 255 becomes index 15, and grey 140
      // becomes 8, which is shown as 136.
      row[static_cast<size_t>(x)] = static_cast<GifPixelType>(canvas.At(x, y) / 17);
    }
    ok = EGifPutLine(gif, row.data(), canvas.Width()) == GIF_OK;
  }
  // The error code is read before EGifCloseFile, which frees gif.
  if (!ok) *error = GifErrorString(gif->Error);
  // The GIF handle keeps its own copy of the palette, so this one is freed on success and failure
  // alike.
  if (map != nullptr) GifFreeMapObject(map);
  // Closing writes the end of the file, so it can fail even after every row went through. It also
  // runs after an earlier failure, to release the handle; the test of ok then keeps the first
  // error message.
  if (EGifCloseFile(gif, &status) != GIF_OK && ok) {
    *error = GifErrorString(status);
    ok = false;
  }
  return ok;
}

// The format is given by the caller, not taken from the suffix of the path. QImage reports only
// success or failure, hence the fixed message.
bool Save(const QImage& image, const QString& path, const char* format, std::string* error) {
  if (image.save(path, format)) return true;
  *error = "cannot write the file";
  return false;
}

bool SaveText(const QString& text, const QString& path, std::string* error) {
  QFile file(path);
  // The write is buffered; flushing here brings a late failure, such as a full disk, into the
  // result instead of losing it in the destructor.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0 || !file.flush()) {
    *error = file.errorString().toStdString();
    return false;
  }
  return true;
}

// The outcome of one attempted file; error has a meaning only when ok is false.
struct Output {
  QString path;
  std::string error;
  bool ok;
};

// Stops at once if a folder cannot be made, but one failed picture does not keep the others from
// being tried.
int Run(const QString& dataDir, const QString& builtinDir, const QString& iconsDir) {
  using namespace pentara::tools;
  for (const QString& dir : {dataDir, builtinDir, iconsDir}) {
    if (!QDir().mkpath(dir)) {
      std::fprintf(stderr, "draw_pictures: cannot create the folder %s\n", qPrintable(dir));
      return 1;
    }
  }
  const QDir data(dataDir), builtin(builtinDir), icons(iconsDir);
  std::vector<Output> outputs;
  // Calls write before returning, so the callers' lambdas may capture their arguments by
  // reference.
  auto record = [&](const QString& path, auto&& write) {
    Output out{path, {}, false};
    out.ok = write(&out.error);
    outputs.push_back(std::move(out));
  };
  auto bmp = [&](const GreyCanvas& c, const QString& name) {
    record(data.filePath(name), [&](std::string* e) { return Save(c.ToImage(), data.filePath(name), "BMP", e); });
  };
  auto png = [&](const QImage& image, const QString& name) {
    record(builtin.filePath(name), [&](std::string* e) { return Save(image, builtin.filePath(name), "PNG", e); });
  };

  const GreyCanvas staff = StaffPage();
  record(data.filePath("Rigo-01.gif"),
         [&](std::string* e) { return WriteGreyGif(staff, data.filePath("Rigo-01.gif"), e); });
  png(staff.ToImage(), "Staff.png");

  for (int d = 0; d < 5; ++d) {
    const QString number = QString::number(d + 1).rightJustified(2, '0');
    bmp(StemUpNote(d), "Nota-d-" + number + ".bmp");
    bmp(StemDownNote(d), "Nota-c-" + number + ".bmp");
    // Rest files are numbered from the whole rest down.
    bmp(RestFigure(4 - d), "Pausa-" + number + ".bmp");
    // The selector pictures count from 0 and keep the order of d, so RestSelector4 shows the same
    // figure as Pausa-01.
    png(NoteSelectorIcon(d).ToImage(), QString("NoteSelector%1.png").arg(d));
    png(RestFigure(d).ToImage(), QString("RestSelector%1.png").arg(d));
  }
  png(StemUpNote(2).ToImage(), "NoteGlyph.png");
  png(SharpSign().ToImage(), "Sharp.png");
  png(FlatSign().ToImage(), "Flat.png");
  png(NaturalSign().ToImage(), "Natural.png");
  png(TimeDigits().ToImage(), "TimeDigits.png");
  png(RestFigure(2).ToImage(), "RestGlyph.png");
  png(AppIconPicture(32), "AppIcon.png");
  png(TitleFontPicture().ToImage(), "TitleFont.png");

  // The desktop icons: installed as hicolor/NxN/apps and hicolor/scalable/apps.
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString name = QString("Pentara-%1.png").arg(size);
    record(icons.filePath(name),
           [&](std::string* e) { return Save(AppIconPicture(size), icons.filePath(name), "PNG", e); });
  }
  record(icons.filePath("Pentara.svg"),
         [&](std::string* e) { return SaveText(AppIconSvg(), icons.filePath("Pentara.svg"), e); });

  int failures = 0;
  for (const Output& out : outputs) {
    if (!out.ok) {
      std::fprintf(stderr, "draw_pictures: %s: %s\n", qPrintable(out.path), out.error.c_str());
      ++failures;
    }
  }
  // The count is reduced to 0 or 1, as a large exit status could be cut to its low bits and read
  // as success.
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: draw_pictures OUTDIR_DATA OUTDIR_BUILTIN OUTDIR_ICONS\n");
    // Status 2 marks a wrong call, apart from the 1 of a failed run.
    return 2;
  }
  try {
    return Run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "draw_pictures: %s\n", e.what());
    return 1;
  }
}
