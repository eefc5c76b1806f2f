// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/LyricRoom.h"

#include "render/LyricLine.h"
#include "render/TextMarks.h"

namespace pentara {

// Adds 8 columns (hyphen 4, margins 2 + 2) to the syllable's measured width. The font is loaded
// once and kept; a failed load is remembered, so later calls return 0 without retrying.
int LyricRoom::Advance(const std::string& syllable) {
  if (syllable.empty() || failed_) return 0;
  if (!font_) {
    Result<PageTextFont> loaded = PageTextFont::Load();
    if (!loaded.ok()) {
      failed_ = true;
      return 0;
    }
    font_.emplace(std::move(loaded.value()));
  }
  const int width = font_->Width(QString::fromStdString(syllable), kMarkTextPixelSize);
  return width + kHyphenWidth + 2 * kHyphenMargin;
}

}  // namespace pentara
