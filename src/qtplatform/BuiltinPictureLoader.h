// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures built into the main window, read from the program's resources.
#include "app/Editor.h"

namespace pentara {

// Loads the built-in staff page, glyph buffers, selector icons and window icon,
// each as QImage::Format_RGB32. A picture missing from the resources comes back
// as a null image; BuiltinPicturesComplete tells whether all are there.
BuiltinPictures LoadBuiltinPictures();
bool BuiltinPicturesComplete(const BuiltinPictures& pictures);

}  // namespace pentara
