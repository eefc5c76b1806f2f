// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/StartupAssets.h"

#include "cli/CommandLine.h"
#include "qtplatform/BuiltinPictureLoader.h"
#include "qtplatform/DataFolder.h"

namespace pentara {

Result<StartupAssets> LoadStartupAssets() {
  const Result<QString> data = FindDataFolder();
  // The failure's reason carries the folders that were looked in.
  if (!data) return Fail(MissingDataFolderText(data.reason()));
  StartupAssets assets{data.value(), LoadBuiltinPictures()};
  // An incomplete set fails as a whole, so a successful result holds both the folder and every
  // picture.
  if (!BuiltinPicturesComplete(assets.builtins)) return Fail(BuiltinPicturesMissingText());
  return assets;
}

}  // namespace pentara
