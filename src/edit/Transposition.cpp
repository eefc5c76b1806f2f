// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/Transposition.h"

#include "model/MusicTables.h"
#include "model/ScoreFile.h"
#include "model/Spelling.h"

namespace pentara {

namespace {

// Semitones of the natural letters C D E F G A B above C, indexed by step 0..6.
constexpr int kNaturalPitchClass[7] = {0, 2, 4, 5, 7, 9, 11};

// The result is 0..n-1 for a negative `a` too, which downward intervals need: Mod(-1, 7) is 6,
// where plain % gives -1.
int Mod(int a, int n) { return ((a % n) + n) % n; }

}  // namespace

TransposeOutcome Transpose(std::vector<ScoreFields>& events, Interval interval, bool down) {
  TransposeOutcome outcome;
  const int semitones = down ? -interval.semitones : interval.semitones;
  const int steps = down ? -interval.steps : interval.steps;
  for (ScoreFields& f : events) {
    const int key = f[0];
    if (!IsValidKey(key)) continue;
    int moved = key + semitones;
    while (moved > kKeyCount) moved -= 12;
    while (moved < 1) moved += 12;
    // This counts notes, not octaves: a note shifted twice still adds one.
    if (moved != key + semitones) ++outcome.movedByOctave;
    // The letter moves by the interval's steps; its alteration is what the new
    // pitch needs on that letter, kept within one flat or sharp.
    const Pitch before = SpelledPitch(key, f.extras);
    const int step = Mod(before.step + steps, 7);
    // Adding 6 before the modulo and taking it off after gives the signed distance, -6..5. F# to
    // G#: MIDI 68 - 7 + 6 = 67, mod 12 is 7, so alter is 1.
    const int alter = Mod(MidiOfKey(moved) - kNaturalPitchClass[step] + 6, 12) - 6;
    EventExtras extras = f.extras;
    if (alter >= -1 && alter <= 1 && CanSpell(moved, alter)) {
      extras.spelled = alter != UnspelledAlter(moved) || f.extras.spelled;
      extras.alter = static_cast<int8_t>(alter);
      if (!extras.spelled) extras.alter = 0;
    } else {
      // D# up a major third would need F with alter 2, so the note loses its stored spelling.
      extras.spelled = false;
      extras.alter = 0;
    }
    ScoreFields fresh = NoteFields(moved, f[1]);
    fresh.extras = std::move(extras);
    f = std::move(fresh);
  }
  return outcome;
}

}  // namespace pentara
