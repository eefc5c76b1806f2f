#pragma once
#include <cstdint>

namespace pentara {

class MidiPort;
class Platform;
class ScoreEventStore;
class StaffPage;

// "Ascolta" and "Stop": plays the score's events in order through the MIDI port,
// with the marker beside each note, yielding between steps so "Stop" is heard.
class ScorePlayer {
 public:
  ScorePlayer(ScoreEventStore& store, StaffPage& page, MidiPort& port, Platform& platform)
      : store_(store), page_(page), port_(port), platform_(platform) {}

  // Plays the whole score; a second start while one runs is ignored.
  void PlayScore();
  // Lets the running playback end at the next event boundary.
  void StopPlayback() { Playing = 0; }
  bool IsRunning() const { return running_; }

  int16_t Playing = 0;
  int16_t PlaybackIndex = 0;

 private:
  ScoreEventStore& store_;
  StaffPage& page_;
  MidiPort& port_;
  Platform& platform_;
  bool running_ = false;
};

}  // namespace pentara
