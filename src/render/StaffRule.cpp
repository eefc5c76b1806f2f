// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/StaffRule.h"

#include <algorithm>
#include <cstdlib>

#include "model/MusicTables.h"
#include "model/Spelling.h"

namespace pentara {

// Works out where notes, ledger lines, accidentals and key signatures stand. PlaceNote counts
// letters from E4, and StaffRow turns such a count into a row, here and in LedgerRows. B4 is step
// 4, so its stem goes down, its head sits on row 15 and its glyph starts at 15 - 3 = 12.
NotePlacement PlaceNote(int key, int duration, const EventExtras& extras) {
  NotePlacement p;
  const Pitch pitch = SpelledPitch(key, extras);
  p.steps = pitch.octave * 7 + pitch.step - (4 * 7 + 2);
  p.alter = pitch.alter;
  p.stemDown = p.steps >= kFirstStemDownStep;
  p.glyph = duration + (p.stemDown ? kStemDownGlyphBase : 0);
  p.headRow = StaffRow(p.steps);
  p.noteOffset = p.headRow - (p.stemDown ? kStemDownHeadRow : kStemUpHeadRow);
  return p;
}

std::vector<int> LedgerRows(int steps) {
  std::vector<int> rows;
  // Ledger lines fall on even steps: a head at -3 hangs under the line at -2 and gets only row 33.
  for (int line = -2; line >= steps; line -= 2) rows.push_back(StaffRow(line));
  for (int line = 10; line <= steps; line += 2) rows.push_back(StaffRow(line));
  return rows;
}

int AccidentalAnchorRow(AccidentalSign sign) { return sign == AccidentalSign::kFlat ? 10 : 6; }

std::vector<int> KeySignaturePlaces(int keyFifths) {
  static constexpr int kSharps[7] = {8, 5, 9, 6, 3, 7, 4};
  static constexpr int kFlats[7] = {4, 7, 3, 6, 2, 5, 1};
  std::vector<int> places;
  // Zero fifths give an empty list, and more than seven either way count as seven.
  const int count = std::min(std::abs(keyFifths), 7);
  for (int i = 0; i < count; ++i) places.push_back(keyFifths > 0 ? kSharps[i] : kFlats[i]);
  return places;
}

}  // namespace pentara
