// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Ascolta", "Stop" and the sound of an entered note, on a thread of their own.
// The player takes a copy of the events to play and sends each Note On and Note
// Off at its absolute deadline on the player clock: event k starts at the
// playback's start plus the values of the events before it, so a whole score
// lasts exactly as long as its MIDI file, however busy the window is. The player
// draws nothing and never waits for the window: it reports the start and end of
// each event and each note through signals, which the window connects queued.
#include <QObject>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Platform.h"

namespace pentara {

class MidiPort;
class PlayerClock;
class ScoreEventStore;

// One event of a playback: its index in the score (1-based), its key (0 for a
// rest) and its duration index.
struct PlayedEvent {
  int index = 0;
  int key = 0;
  int duration = 0;
};

// Events `first` to the last of the store, as the player plays them. Events with
// a key or value outside the tables (only a hand-made file has them, and the
// reader refuses those) are left out.
std::vector<PlayedEvent> PlaybackSnapshot(const ScoreEventStore& store, int first);

class ScorePlayer : public QObject {
  Q_OBJECT

 public:
  // Starts the player's thread, which asks for the real-time class where the
  // system allows it and goes on in the ordinary class where not.
  ScorePlayer(MidiPort& port, PlayerClock& clock);
  // Silences what sounds and ends the thread.
  ~ScorePlayer() override;
  ScorePlayer(const ScorePlayer&) = delete;
  ScorePlayer& operator=(const ScorePlayer&) = delete;

  // Plays the events from now, after stopping what plays or sounds. Returns the
  // number of this playback, which its reports carry (never 0).
  int Play(std::vector<PlayedEvent> events);
  // Sounds one note now (its Note On is sent before this returns), until its
  // value has passed or the next note, preview or playback starts. Stops a
  // running playback first. An invalid key or value sounds nothing.
  void Preview(int key, int duration);
  // Silences at once: the sounding note's Note Off is sent before this returns,
  // followed by its reports and PlaybackEnded.
  void Stop();
  bool IsPlaying() const;

 signals:
  // Event `index` of playback `run` starts (its Note On was sent) and ends (its
  // Note Off was sent; for a rest, its value has passed).
  void EventStarted(int run, int index);
  void EventEnded(int run, int index);
  // Playback `run` has ended: its last event ended, or it was stopped.
  void PlaybackEnded(int run);
  // A note of a playback or a preview was switched on or off (piano keys).
  void NoteStarted(int key);
  void NoteEnded(int key);

 private:
  void Run();
  // What is due at `now`, in order; called with the lock held.
  void SendDue(Clock::time_point now);
  Clock::time_point NextDeadline() const;
  void StartEvent();
  void EndEvent();
  void EndPreview();
  void StopLocked();

  MidiPort& port_;
  PlayerClock& clock_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool quit_ = false;

  // The running playback.
  bool playing_ = false;
  int run_ = 0;
  std::vector<PlayedEvent> events_;
  std::vector<Clock::time_point> starts_;  // one more than events_: the last is the end
  size_t next_ = 0;                        // the event that starts or sounds next
  bool started_ = false;                   // events_[next_] has started

  // The sounding preview.
  int previewKey_ = 0;
  Clock::time_point previewEnd_;

  std::thread thread_;  // last: starts once everything above is set up
};

}  // namespace pentara
