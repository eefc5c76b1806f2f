// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>

#include "model/ScoreEvent.h"
#include "platform/Platform.h"

namespace pentara {

class MidiPort;
class ScoreEventStore;

// "Ascolta" and "Stop": plays the score's events in order through the MIDI port,
// yielding between steps so "Stop" is heard. Event k starts at the playback's
// start plus the values of the events before it, so a whole score lasts exactly
// as long as its MIDI file. The player draws nothing: it reports the start and end
// of each note, and the editor puts the marker on the page.
class ScorePlayer {
 public:
  ScorePlayer(ScoreEventStore& store, MidiPort& port, Platform& platform)
      : store_(store), port_(port), platform_(platform) {}

  // Plays from event `first` (1-based) to the end; a second start while one runs
  // is ignored.
  void PlayScore(int first = 1);
  // Lets the running playback end at the next event boundary.
  void StopPlayback() { Playing = 0; }
  bool IsRunning() const { return running_; }

  // Called right before a note's Note On, and right after its Note Off and the
  // yield that follows it.
  std::function<void(const ScoreEvent&)> onNoteStart;
  std::function<void(const ScoreEvent&)> onNoteEnd;

  int16_t Playing = 0;
  int16_t PlaybackIndex = 0;

 private:
  ScoreEventStore& store_;
  MidiPort& port_;
  Platform& platform_;
  bool running_ = false;
};

}  // namespace pentara
