// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program needs before it can draw a score: the data folder with the
// pictures of the notes and staves, and the pictures built into the program.
#include <QString>

#include "app/Editor.h"
#include "model/Result.h"

namespace pentara {

struct StartupAssets {
  QString dataFolder;
  BuiltinPictures builtins;
};

// The data folder and the built-in pictures; when one is missing, the failure's
// reason is the message for the user (Italian), which names the folders looked in.
Result<StartupAssets> LoadStartupAssets();

}  // namespace pentara
