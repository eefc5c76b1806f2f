// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Ascolta", "Stop" and the sound of an entered note, on a thread of their own.
// The player takes a playback plan (model/PlaybackSchedule.h) and sends each
// Note On and Note Off at its absolute deadline on the player clock, counted from
// the playback's start: the exact lengths of dotted and triplet notes, ties as
// one note, repeats and endings, the score's tempo and the practice options, so
// a whole score lasts exactly as long as its MIDI file, however busy the window is. The player
// draws nothing and never waits for the window: it reports the start and end of
// each event and each note through signals, which the window connects queued.
#include <QObject>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "model/EventExtras.h"
#include "model/PlaybackSchedule.h"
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

// The store's playback as the options ask (options.first is 0 for event 1), at
// the tempo, velocity and metre of its properties, with its accompaniment when
// the options ask for one.
PlaybackPlan PlaybackSnapshot(const ScoreEventStore& store, const PracticeOptions& options);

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

  // Plays the plan from now, after stopping what plays or sounds. Returns the
  // number of this playback, which its reports carry (never 0). Reports name
  // event e of the plan as index e + 1; a looping plan plays until Stop.
  int Play(PlaybackPlan plan);
  // Plays plain values at the default tempo: a quarter lasts 320 ms. Reports
  // carry each event's own index.
  int Play(const std::vector<PlayedEvent>& events);
  // Sounds one note now (its Note On is sent before this returns), until its
  // exact length (dots and triplets) has passed at `msPerQuarter`, or the next
  // note, preview or playback starts, at `velocity` (the playback's, see
  // model/PreviewVelocity.h). Stops a running playback first. An invalid key or
  // value sounds nothing.
  void Preview(int key, int duration, const EventExtras& extras = {},
               double msPerQuarter = 60000.0 / kDefaultQuarterBpm, int velocity = kDefaultVelocity);
  // While muted, Preview stops what plays or sounds and sounds nothing: a note
  // played on the MIDI keyboard is heard through the thru, not a second time.
  void SetPreviewsMuted(bool muted);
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
  // A Note Off still to send: of a piano key, or of a click on the percussion channel.
  struct PendingOff {
    Clock::time_point due;
    int key = 0;
    int clickNote = 0;
    int chordNote = 0;  // of the accompaniment
  };

  int PlayMapped(PlaybackPlan plan, std::vector<int> reported);
  void Run();
  // What is due at `now`, in order; called with the lock held.
  void SendDue(Clock::time_point now);
  Clock::time_point NextDeadline() const;
  // The item at the cursor, if the playback has one left (moving on to the next
  // pass of a loop).
  bool HasItem();
  Clock::time_point StartOf(const PlaybackItem& item) const;
  int ReportedIndex(const PlaybackItem& item) const;
  void StartItem();
  void EndItem();
  void SendOff(const PendingOff& off);
  void AddOff(const PendingOff& off);
  // The accompaniment's chord notes struck with item i of the pass.
  void StartChordNotes(size_t item, Clock::time_point passOrigin);
  void EndPreview();
  void StopLocked();
  void FinishLocked();

  MidiPort& port_;
  PlayerClock& clock_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool quit_ = false;

  // The running playback.
  bool playing_ = false;
  int run_ = 0;
  PlaybackPlan plan_;
  std::vector<int> reported_;  // the reported index of each event, when not event + 1
  Clock::time_point origin_;   // the playback's start
  int pass_ = 0;               // the pass of a loop the cursor is in
  size_t next_ = 0;            // the item that starts next: count-in first, then the pass
  bool started_ = false;       // current_ has started and not yet ended
  PlaybackItem current_;
  std::vector<PendingOff> offs_;  // in the order of their deadlines

  // The sounding preview.
  bool previewsMuted_ = false;
  int previewKey_ = 0;
  Clock::time_point previewEnd_;

  std::thread thread_;  // last: starts once everything above is set up
};

}  // namespace pentara
