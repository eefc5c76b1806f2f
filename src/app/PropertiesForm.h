// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What "Partitura ▸ Proprietà..." shows and sets: title, composer, tempo,
// instrument and the dynamic the score is played at.
#include <QString>

#include "model/ScoreProperties.h"

namespace pentara {

class Editor;

inline constexpr int kMinTempoBpm = 30;
inline constexpr int kMaxTempoBpm = 300;
inline constexpr int kTempoDecimals = 2;

struct PropertiesForm {
  QString title;
  QString composer;
  double tempo = kDefaultQuarterBpm;  // quarters per minute, two decimals at most
  int program = 0;                    // General MIDI 0..127
  int dynamic = 4;                    // 1..6 = pp, p, mp, mf, f, ff
};

// "pp" .. "ff" for dynamic 1..6.
QString DynamicName(int dynamic);

PropertiesForm FormOf(const ScoreProperties& properties);
// The properties with the form's values (within their ranges); metre, key and
// pickup stay as they are. A form that changes nothing gives back `properties`
// unchanged, so no command is made for it.
ScoreProperties WithForm(const ScoreProperties& properties, const PropertiesForm& form);

// Sets the form's values on the editor's document as one undoable command.
void ApplyPropertiesForm(Editor& editor, const PropertiesForm& form);

// Redraws the page and gives the live channel the score's instrument whenever
// the document's properties change (an edit, an undo, an opened file).
void FollowProperties(Editor& editor);

}  // namespace pentara
