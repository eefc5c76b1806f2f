// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entries that put marks on the selected passage (articulations, slur,
// dynamics, hairpins): each one undoable command on the document.
#include <QString>
#include <cstdint>

#include "app/ScoreDocument.h"
#include "edit/ScoreEditCommand.h"
#include "model/EventExtras.h"

namespace pentara {

class Platform;

class MarkCommands {
 public:
  MarkCommands(ScoreDocument& document, Platform& platform) : document_(document), platform_(platform) {}

  void ToggleArticulation(uint8_t flag);
  void ToggleSlur();
  void ToggleDynamic(Dynamic dynamic);
  void ToggleHairpin(Hairpin kind);

 private:
  // The selected passage: the selected event alone; false without a selection.
  bool Passage(int* first, int* last) const;
  void Push(EventSplice splice, const QString& text);

  ScoreDocument& document_;
  Platform& platform_;
};

}  // namespace pentara
