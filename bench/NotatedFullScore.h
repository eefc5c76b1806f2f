// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A full score of 5000 events that uses the notation: 3/4 with a pickup, two
// flats, dotted values, triplets, ties over barlines, flat spellings, and every
// 16 bars a repeated section with two endings.
#include "model/MusicTables.h"
#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"

namespace pentara::bench {

inline ScoreEventStore NotatedFullScore() {
  ScoreEventStore store;
  store.Properties.metre = {3, 4};
  store.Properties.pickup = Fraction(1, 4);
  store.Properties.keyFifths = -2;
  // One phrase of 3/4 bars: a pickup quarter, dotted quarter + eighth + quarter,
  // eighth triplets + half, a half tied over the barline, and rests.
  struct Step {
    int key, duration, dots, tuplet;
    bool tie;
  };
  constexpr Step kPhrase[] = {{15, 2, 0, 0, false}, {18, 2, 1, 0, false}, {20, 1, 0, 0, false}, {22, 2, 0, 0, false},
                              {23, 1, 0, 3, false}, {22, 1, 0, 3, false}, {20, 1, 0, 3, false}, {18, 3, 0, 0, false},
                              {16, 3, 0, 0, true},  {16, 2, 0, 0, false}, {0, 2, 0, 0, false},  {11, 1, 1, 0, false},
                              {13, 0, 0, 0, false}, {15, 3, 0, 0, false}};
  for (int i = 0; !store.IsFull(); ++i) {
    const Step& s = kPhrase[i % std::size(kPhrase)];
    ScoreFields f = s.key ? NoteFields(s.key, s.duration) : RestFields(s.duration);
    f.extras.dots = static_cast<int8_t>(s.dots);
    f.extras.tuplet = static_cast<int8_t>(s.tuplet);
    f.extras.tieToNext = s.tie;
    if (IsBlackKey(s.key)) {
      f.extras.spelled = true;
      f.extras.alter = -1;
    }
    const int phrase = i / static_cast<int>(std::size(kPhrase));
    const int inPhrase = i % static_cast<int>(std::size(kPhrase));
    if (phrase % 4 == 0 && inPhrase == 1) f.extras.repeatStart = true;
    if (phrase % 4 == 2) f.extras.ending = 1;
    if (phrase % 4 == 2 && inPhrase + 1 == static_cast<int>(std::size(kPhrase))) f.extras.repeatEnd = true;
    if (phrase % 4 == 3 && inPhrase < 4) f.extras.ending = 2;
    if (!store.AppendFields(f)) break;
  }
  return store;
}

}  // namespace pentara::bench
