// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The committed pictures, as the editor holds them (QImage::Format_RGB32): the
// data folder's (data/Disegno-Note) and the built-in ones (data/builtin).
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "model/Result.h"

namespace pentara::testing {

// The picture at path in RGB32; a file that cannot be read fails the test and
// gives a null image.
inline QImage ReadPicture(const QString& path) {
  QImage image(path);
  if (image.isNull()) {
    ADD_FAILURE() << "cannot read the picture " << path.toStdString();
    return image;
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

// A picture of the data folder, by file name ("Rigo-01.gif").
inline QImage DataPicture(const char* name) { return ReadPicture(QStringLiteral(PENTARA_DATA_DIR "/") + name); }

// A data picture as a glyph cache loads it.
inline Result<QImage> LoadDataPicture(const char* name) {
  QImage picture = DataPicture(name);
  if (picture.isNull()) return Fail(QStringLiteral("cannot read the data picture %1").arg(QString::fromLatin1(name)));
  return picture;
}

// A built-in picture's source file, by file name ("Staff.png").
inline QImage BuiltinPicture(const char* name) {
  return ReadPicture(QStringLiteral(PENTARA_SOURCE_DIR "/data/builtin/") + name);
}

}  // namespace pentara::testing
