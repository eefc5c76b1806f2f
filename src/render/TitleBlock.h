// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title and the composer at the head of page 1: the title centred, the
// composer right-aligned on the line below it, both in the built-in picture font.
#include <QImage>
#include <QString>

#include "model/ScoreProperties.h"
#include "render/PictureFont.h"

namespace pentara {

// The title's font pixels are 2 x 2 page pixels, the composer's 1 x 1; a title
// too wide for the line is written at scale 1, and cut short with "..." when it
// is too wide even then (so is a composer's name).
inline constexpr int kTitleScale = 2;
inline constexpr int kComposerScale = 1;

// Where the block goes: the page columns it may use (bounds included) and the
// row of its top.
struct TitleBlockPlace {
  int left = 0;
  int right = 0;
  int top = 0;
};

// Rows the block takes for this title and composer: the title's line, then the
// composer's, each as high as the font's cells; 0 when both are empty.
int TitleBlockHeight(const QString& title, const QString& composer);

// Writes the block in black onto picture (an RGB32 page picture) and returns the
// row just below it (place.top when there is nothing to write).
int DrawTitleBlock(QImage& picture, const PictureFont& font, const QString& title, const QString& composer,
                   const TitleBlockPlace& place);

// The same for the title and composer of a score's properties (UTF-8).
int TitleBlockHeight(const ScoreProperties& properties);
int DrawTitleBlock(QImage& picture, const PictureFont& font, const ScoreProperties& properties,
                   const TitleBlockPlace& place);

// The text as it is written in `width` columns at `scale`, cut short with "..."
// when the whole of it does not fit.
QString FitText(const PictureFont& font, const QString& text, int width, int scale);

}  // namespace pentara
