// SPDX-License-Identifier: GPL-3.0-or-later
#include "qtplatform/BuiltinPictureLoader.h"

#include <QString>

namespace pentara {

namespace {

// Reads the pictures compiled into the program under the :/builtin/ resource prefix and gathers
// them in one BuiltinPictures value. LoadBuiltinPictures never stops at a failed load: the null
// image stays in its field, and BuiltinPicturesComplete finds it afterwards. A caller that needs
// the whole set has to run that check on the result.
QImage LoadResource(const QString& name) {
  QImage image(QStringLiteral(":/builtin/") + name);
  if (image.isNull()) return image;
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

BuiltinPictures LoadBuiltinPictures() {
  BuiltinPictures pictures;
  pictures.StaffPage = LoadResource(QStringLiteral("Staff.png"));
  pictures.Glyphs.NoteGlyph = LoadResource(QStringLiteral("NoteGlyph.png"));
  pictures.Glyphs.SharpGlyph = LoadResource(QStringLiteral("Sharp.png"));
  pictures.Glyphs.RestGlyph = LoadResource(QStringLiteral("RestGlyph.png"));
  pictures.Glyphs.FlatGlyph = LoadResource(QStringLiteral("Flat.png"));
  pictures.Glyphs.NaturalGlyph = LoadResource(QStringLiteral("Natural.png"));
  pictures.Glyphs.TimeDigits = LoadResource(QStringLiteral("TimeDigits.png"));
  // One index fills both arrays, so RestSelectors needs at least as many entries as NoteSelectors.
  // File numbers start at 0: i = 0 reads NoteSelector0.png and RestSelector0.png.
  for (size_t i = 0; i < pictures.NoteSelectors.size(); ++i) {
    pictures.NoteSelectors[i] = LoadResource(QStringLiteral("NoteSelector%1.png").arg(i));
    pictures.RestSelectors[i] = LoadResource(QStringLiteral("RestSelector%1.png").arg(i));
  }
  pictures.WindowIcon = LoadResource(QStringLiteral("AppIcon.png"));
  return pictures;
}

// A picture added to LoadBuiltinPictures must be tested here too, or its absence goes unnoticed.
bool BuiltinPicturesComplete(const BuiltinPictures& pictures) {
  if (pictures.StaffPage.isNull() || pictures.Glyphs.NoteGlyph.isNull() || pictures.Glyphs.SharpGlyph.isNull() ||
      pictures.Glyphs.RestGlyph.isNull() || pictures.Glyphs.FlatGlyph.isNull() ||
      pictures.Glyphs.NaturalGlyph.isNull() || pictures.Glyphs.TimeDigits.isNull() || pictures.WindowIcon.isNull()) {
    return false;
  }
  for (size_t i = 0; i < pictures.NoteSelectors.size(); ++i) {
    if (pictures.NoteSelectors[i].isNull() || pictures.RestSelectors[i].isNull()) return false;
  }
  return true;
}

}  // namespace pentara
