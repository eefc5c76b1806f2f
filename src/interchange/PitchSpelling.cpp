// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/PitchSpelling.h"

#include <cstddef>

#include "model/MusicTables.h"

namespace pentara {

SpelledPitch SpellKey(int key) {
  // White keys of one octave from C; a black key takes the white key below it.
  static constexpr char kSteps[12] = {'C', 'C', 'D', 'D', 'E', 'F', 'F', 'G', 'G', 'A', 'A', 'B'};
  const int midi = MidiNoteForKey(key);
  const int pitchClass = ((midi % 12) + 12) % 12;
  SpelledPitch p;
  p.step = kSteps[pitchClass];
  p.alter = IsValidKey(key) ? BlackKeyFlags[static_cast<size_t>(key)] : 0;
  p.octave = midi / 12 - 1;
  return p;
}

}  // namespace pentara
