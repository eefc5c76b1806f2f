// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Partitura ▸ Ripetizione": the start and end of a repeat and the first and
// second endings on the bars of the selection, each one undoable command on the
// document that toggles.
#include <QString>
#include <functional>

#include "app/ScoreDocument.h"
#include "edit/ScoreEditCommand.h"

namespace pentara {

class Platform;

class FormCommands {
 public:
  FormCommands(ScoreDocument& document, Platform& platform) : document_(document), platform_(platform) {}

  // Told after a change put the selected passage back (the mark is drawn again).
  std::function<void()> onSelectionChanged;

  void ToggleRepeatStart();       // "Inizio"
  void ToggleRepeatEnd();         // "Fine"
  void ToggleEnding(int ending);  // "Prima volta" (1), "Seconda volta" (2)

 private:
  // The selected events; false without a selection.
  bool Passage(int* first, int* last) const;
  void Push(EventSplice splice, const QString& text);

  ScoreDocument& document_;
  Platform& platform_;
};

}  // namespace pentara
