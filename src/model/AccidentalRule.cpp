// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/AccidentalRule.h"

#include <map>
#include <utility>

#include "model/Spelling.h"

namespace pentara {

// Walks the events in order and compares each note's spelled alteration with the one in force at
// its letter and octave, giving a sign where they differ; alterations set within a bar override
// the key signature until the next bar empties them.
ShownAccidental AccidentalForAlter(int alter) {
  switch (alter) {
    case -2:
      return ShownAccidental::kDoubleFlat;
    case -1:
      return ShownAccidental::kFlat;
    case 1:
      return ShownAccidental::kSharp;
    case 2:
      return ShownAccidental::kDoubleSharp;
    default:
      return ShownAccidental::kNatural;
  }
}

std::vector<ShownAccidental> ShownAccidentals(const EventSequence& events, const ScoreProperties& properties) {
  return ShownAccidentals(events, properties, LayOutBars(events, properties));
}

std::vector<ShownAccidental> ShownAccidentals(const EventSequence& events, const ScoreProperties& properties,
                                              const BarLayout& layout) {
  std::vector<ShownAccidental> shown(events.size(), ShownAccidental::kNone);
  const bool metred = !properties.metre.IsNone();
  // Alterations set by accidentals in the current bar, by (letter, octave).
  std::map<std::pair<int, int>, int> barAlters;
  int currentBar = -1;
  bool tiedFromPrevious = false;
  int previousKey = 0;
  for (size_t i = 0; i < events.size(); ++i) {
    const EventRef& e = events[i];
    // Read before the next two lines overwrite the state with this event's own tie and key.
    const bool tiedHere = tiedFromPrevious && e.key == previousKey && e.key != 0;
    tiedFromPrevious = e.key != 0 && e.extras->tieToNext;
    previousKey = e.key;
    if (i < layout.events.size() && layout.events[i].bar != currentBar) {
      currentBar = layout.events[i].bar;
      barAlters.clear();
    }
    // Skipped only after the bar check, so a bar that opens with a rest still clears the
    // alterations.
    if (e.key == 0) continue;
    const Pitch pitch = SpelledPitch(e.key, *e.extras);
    const std::pair<int, int> place{pitch.step, pitch.octave};
    int prevailing = KeySignatureAlter(pitch.step, properties.keyFifths);
    if (metred) {
      if (const auto it = barAlters.find(place); it != barAlters.end()) prevailing = it->second;
    }
    // With one sharp in the signature, F natural (0 against 1) shows a natural, a second one in
    // that bar (0 against 0) nothing, and a following F sharp (1 against 0) a sharp.
    if (pitch.alter != prevailing && !tiedHere) shown[i] = AccidentalForAlter(pitch.alter);
    if (metred) barAlters[place] = pitch.alter;
  }
  return shown;
}

}  // namespace pentara
