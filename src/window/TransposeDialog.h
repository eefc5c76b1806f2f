// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Trasponi...": the interval, up or down, the selection or the whole score, and
// whether the key signature moves with the notes.
#include <optional>

#include "edit/Transposition.h"

class QWidget;

namespace pentara {

struct TransposeChoice {
  Interval interval;
  bool down = false;
  bool wholeScore = false;
  bool changeKey = false;
};

// Asks the user; nullopt when cancelled. With no selection only the whole score is offered.
std::optional<TransposeChoice> AskTransposition(QWidget* parent, bool hasSelection);

}  // namespace pentara
