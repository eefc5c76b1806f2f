// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entries that put marks on the selected passage (articulations, slur,
// dynamics, hairpins) and grace notes into the score: each one undoable command
// on the document.
#include <QString>
#include <cstdint>
#include <functional>

#include "app/ScoreDocument.h"
#include "edit/ScoreEditCommand.h"
#include "model/EventExtras.h"

namespace pentara {

class Platform;

class MarkCommands {
 public:
  MarkCommands(ScoreDocument& document, Platform& platform) : document_(document), platform_(platform) {}

  // Told when a command has put back the passage it worked on as the selection
  // (the selection mark follows).
  std::function<void()> onPassageSelected;

  void ToggleArticulation(uint8_t flag);
  void ToggleSlur();
  void ToggleDynamic(Dynamic dynamic);
  void ToggleHairpin(Hairpin kind);
  // Ctrl+G then a note letter (0 = C .. 6 = B, black: Shift): an acciaccatura,
  // of the key of that name nearest to the note it leads to, before the
  // selected event, or at the end of the score without a selection (the note
  // entered next is its main note). Returns the grace note's index, 0 when
  // nothing was put in.
  int InsertGraceNote(int letter, bool black);
  // The same with the key itself (1..36): a piano key clicked or a note played.
  int InsertGraceKey(int key);

 private:
  // The selected passage; false without a selection.
  bool Passage(int* first, int* last) const;
  void Push(EventSplice splice, const QString& text, int first, int last);
  // Where a grace note goes: before the selected event, else after the last one.
  int GraceNotePlace() const;

  ScoreDocument& document_;
  Platform& platform_;
};

}  // namespace pentara
