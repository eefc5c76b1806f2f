// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which SoundFont the built-in synthesizer loads. FluidR3 (Debian package
// fluid-soundfont-gm) sounds much better than TimGM6mb, but is 140 MB and only
// recommended by the package; TimGM6mb is the one the package depends on, so it
// is there when FluidR3 is not. A file given with --soundfont beats both.
#include <QString>

namespace pentara {

// Where fluid-soundfont-gm installs FluidR3.
inline constexpr char kFluidR3Soundfont[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// The SoundFonts looked for when none was asked for, best first.
struct SoundfontPlaces {
  QString preferred;  // taken when it is a readable file
  QString fallback;   // taken otherwise, whether it is there or not
};

// FluidR3, then the soundfont the program was built with (TimGM6mb unless the
// build says otherwise).
SoundfontPlaces InstalledSoundfontPlaces();

// The file to load: `requested` (--soundfont) when it is not empty, even if it
// does not exist (loading it then says why); else the preferred soundfont when it
// is installed, else the fallback. Nothing is loaded or checked beyond that.
QString ChooseSoundfont(const QString& requested, const SoundfontPlaces& places = InstalledSoundfontPlaces());

}  // namespace pentara
