// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the "Riproduzione" menu sets for the next playback: a bar of clicks
// before it, the selection again and again until Stop, and the practice speed.
#include "model/PlaybackSchedule.h"

namespace pentara {

inline constexpr int kMinSpeedPercent = 25;
inline constexpr int kMaxSpeedPercent = 150;

class PracticeSettings {
 public:
  bool CountIn() const { return countIn_; }
  void SetCountIn(bool on) { countIn_ = on; }
  bool Loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }
  // "Accompagnamento": the chord symbols played as chords (off at start).
  bool Accompaniment() const { return accompaniment_; }
  void SetAccompaniment(bool on) { accompaniment_ = on; }
  int SpeedPercent() const { return speedPercent_; }
  // Kept within 25..150 %.
  void SetSpeedPercent(int percent);

  // The options of a playback of events first..last (1-based; last 0 = to the
  // end of the score). A loop plays the selected passage as written; without
  // a selection it loops the whole score from `first`.
  PracticeOptions OptionsFor(int first, int last, int eventCount) const;

 private:
  bool countIn_ = false;
  bool loop_ = false;
  int speedPercent_ = 100;
  bool accompaniment_ = false;
};

}  // namespace pentara
