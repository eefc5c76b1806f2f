// SPDX-License-Identifier: GPL-3.0-or-later
// The room a note's lyric syllable needs on the staff: a note with a syllable
// wider than the note's own advance moves the next event on, so that syllables
// stand under their notes instead of drifting to the right of them.
#pragma once

#include <optional>
#include <string>

#include "render/PageText.h"

namespace pentara {

class LyricRoom {
 public:
  // The advance of a note carrying `syllable`: its width at the lyric size and a
  // hyphen's room after it; 0 for no syllable, or when the page font cannot load.
  int Advance(const std::string& syllable);

 private:
  // Loaded at the first syllable, so that scores without lyrics never load it.
  std::optional<PageTextFont> font_;
  bool failed_ = false;
};

}  // namespace pentara
