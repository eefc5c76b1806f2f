// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SoundfontChoice.h"

#include <QFileInfo>

namespace pentara {

SoundfontPlaces InstalledSoundfontPlaces() {
  return {QString::fromLatin1(kFluidR3Soundfont), QStringLiteral(PENTARA_SOUNDFONT)};
}

QString ChooseSoundfont(const QString& requested, const SoundfontPlaces& places) {
  if (!requested.isEmpty()) return requested;
  // A directory, a dangling link or a file without read permission is not an
  // installed soundfont: the fallback is better than a synthesizer that fails.
  const QFileInfo preferred(places.preferred);
  if (!places.preferred.isEmpty() && preferred.isFile() && preferred.isReadable()) return places.preferred;
  return places.fallback;
}

}  // namespace pentara
