// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a score sounds like, event by event in the order of the form: when each
// event starts and how long its slot lasts, and whether, how long and how loud
// its note sounds. Playback, the MIDI file and the audio file all play this, so
// they agree with each other and with the page:
// - tied notes sound as one note, with no second attack;
// - staccato sounds half its value, a fermata holds for twice its value;
// - a grace note takes 60 ms or a quarter of its main note, whichever is
//   shorter, from the start of the main note, which follows at once;
// - dynamics set the velocity (pp 33 .. ff 112), a hairpin moves it evenly over
//   its notes toward the next mark, an accent plays 20 steps louder.
#include <cstdint>
#include <vector>

#include "model/EventSequence.h"
#include "model/Fraction.h"
#include "model/ScoreProperties.h"

namespace pentara {

struct SoundingEvent {
  int event = 0;        // index into the sequence (0 is the first event)
  int64_t startUs = 0;  // from the start of the performance, microseconds
  int64_t slotUs = 0;   // until the next event starts
  int key = 0;          // the note to strike, 0 for a rest or a tied-over note
  int64_t soundUs = 0;  // how long the struck note sounds (the tie's whole length)
  int velocity = 0;     // 1..127
};

struct PerformanceOptions {
  int fromEvent = 0;         // where playback begins
  double speed = 1.0;        // 0.25..1.5 of the score's tempo (practice tempo)
  int defaultVelocity = 80;  // the velocity of a score with no dynamic marks and no velocity property
  bool followRepeats = true;
};

// Velocity of each dynamic mark, pp first.
inline constexpr int kDynamicVelocity[7] = {0, 33, 49, 64, 80, 96, 112};
inline constexpr int kGraceMaxUs = 60000;

std::vector<SoundingEvent> Perform(const EventSequence& events, const ScoreProperties& properties,
                                   const PerformanceOptions& options = {});

}  // namespace pentara
