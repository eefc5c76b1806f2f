// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/TitleBlock.h"

namespace pentara {

// Measures and draws the heading of a page. TitleBlockHeight and DrawTitleBlock apply the same
// trimmed-empty tests and add the same line heights, so the measured height equals the rows drawn;
// a change to one must be made in the other. Both lines pass through FitText before they are
// stamped, and the ScoreProperties overloads only convert the strings.
int TitleBlockHeight(const QString& title, const QString& composer) {
  int height = 0;
  if (!title.trimmed().isEmpty()) height += PictureFont::LineHeight(kTitleScale);
  if (!composer.trimmed().isEmpty()) height += PictureFont::LineHeight(kComposerScale);
  return height;
}

QString FitText(const PictureFont& font, const QString& text, int width, int scale) {
  QString writable = font.Writable(text);
  if (font.TextWidth(writable, scale) <= width) return writable;
  const QString ellipsis = QStringLiteral("...");
  while (!writable.isEmpty()) {
    writable.chop(1);
    // Trimmed again so that a cut just after a word leaves no space before the dots.
    QString cut = writable.trimmed() + ellipsis;
    if (font.TextWidth(cut, scale) <= width) return cut;
  }
  // Reached once no letter fits: the dots stand alone, or nothing is written if even they are too
  // wide.
  return font.TextWidth(ellipsis, scale) <= width ? ellipsis : QString();
}

int DrawTitleBlock(QImage& picture, const PictureFont& font, const QString& title, const QString& composer,
                   const TitleBlockPlace& place) {
  // Both bounds are usable columns, hence the + 1.
  const int width = place.right - place.left + 1;
  int top = place.top;
  const QString titleText = title.trimmed();
  if (!titleText.isEmpty()) {
    // The title's line keeps its height at scale 1 too, so the staff below does not move.
    const int scale = font.TextWidth(titleText, kTitleScale) <= width ? kTitleScale : 1;
    const QString fitted = FitText(font, titleText, width, scale);
    // A title at scale 1 moves down by the difference in line heights, so it ends on the same row
    // as a large one.
    const int lineTop = top + (PictureFont::LineHeight(kTitleScale) - PictureFont::LineHeight(scale));
    font.Stamp(picture, fitted, place.left + (width - font.TextWidth(fitted, scale)) / 2, lineTop, scale);
    top += PictureFont::LineHeight(kTitleScale);
  }
  const QString composerText = composer.trimmed();
  if (!composerText.isEmpty()) {
    const QString fitted = FitText(font, composerText, width, kComposerScale);
    // The last column of the text lands on place.right: with right 99 and a width of 30 it covers
    // 70 to 99.
    font.Stamp(picture, fitted, place.right + 1 - font.TextWidth(fitted, kComposerScale), top, kComposerScale);
    top += PictureFont::LineHeight(kComposerScale);
  }
  return top;
}

int TitleBlockHeight(const ScoreProperties& properties) {
  return TitleBlockHeight(QString::fromStdString(properties.title), QString::fromStdString(properties.composer));
}

int DrawTitleBlock(QImage& picture, const PictureFont& font, const ScoreProperties& properties,
                   const TitleBlockPlace& place) {
  return DrawTitleBlock(picture, font, QString::fromStdString(properties.title),
                        QString::fromStdString(properties.composer), place);
}

}  // namespace pentara
