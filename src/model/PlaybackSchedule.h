// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When each note of a playback sounds: the events of the score, its tempo and
// the practice settings (speed, a passage played again and again, a bar of
// clicks before it) turned into a list of timed items. Nothing here waits or
// sounds; the player sends the items at their deadlines, the audio render
// synthesizes them sample by sample, so both keep exactly the same time.
//
// Every time is derived from the item's position in ticks since the start, never
// summed from the lengths of the items before it, so no rounding adds up over a
// long score or many passes of a loop.
#include <cstdint>
#include <vector>

#include "model/ScoreEventStore.h"

namespace pentara {

// Ticks per quarter note of the schedule (as in the MIDI file): every value the
// editor writes is a whole number of them, dotted and triplet values included.
inline constexpr int kScheduleTicksPerQuarter = 240;

// Tempo of a score that states none: 320 ms per quarter.
inline constexpr double kScheduleDefaultBpm = 187.5;
inline constexpr double kScheduleMinBpm = 30;
inline constexpr double kScheduleMaxBpm = 300;
// The practice speed, in percent of the score's tempo.
inline constexpr int kMinSpeedPercent = 25;
inline constexpr int kMaxSpeedPercent = 150;
// Velocity of a score that states none: mezzo forte.
inline constexpr int kDefaultVelocity = 80;

// General MIDI percussion keys of the count-in (channel 10): a high wood block on
// the first beat of the bar, a low one on the others.
inline constexpr int kCountInAccentKey = 76;
inline constexpr int kCountInBeatKey = 77;

// One event of the score as it sounds.
struct TimedEvent {
  int key = 0;             // 1..36 for a note, 0 for a rest
  int64_t ticks = 0;       // length at kScheduleTicksPerQuarter; 0 takes no time and is left out
  bool tieToNext = false;  // sounds on into the next event, a note of the same key
};

// The events 1..EventCount of the store, in order (event i at index i - 1). An
// event with a key or duration outside the tables becomes a rest of no length.
std::vector<TimedEvent> TimedEventsOf(const ScoreEventStore& store);

struct PlaybackRequest {
  double quarterBpm = kScheduleDefaultBpm;  // the score's tempo, clamped to 30..300
  int speedPercent = 100;                   // practice speed, clamped to 25..150
  int velocity = kDefaultVelocity;          // 1..127 (0 or less: the default)
  // The passage, 1-based and inclusive; last 0 (or past the end) is the last event.
  int first = 1;
  int last = 0;
  bool loop = false;  // the passage again and again, until the player stops
  // Bars of clicks before the first note, 0 for none, in the score's metre
  // (beats 0: no metre, counted as 4/4).
  int countInBars = 0;
  int metreBeats = 0;
  int metreBeatUnit = 4;
};

struct PlaybackItem {
  enum class Kind { kNote, kRest, kClick };
  Kind kind = Kind::kNote;
  double startMs = 0;   // from the start of the playback (the first click, if any)
  double lengthMs = 0;  // a tied note's whole length; a click's sounding time
  int note = 0;         // MIDI note of a note, percussion key of a click, 0 for a rest
  int velocity = 0;     // 0 for a rest
  int event = 0;        // the score's event (1-based); 0 for a click
  int lastEvent = 0;    // the last event a tied note runs through; = event otherwise

  bool operator==(const PlaybackItem&) const = default;
};

// A planned playback: the count-in once, then the passage once, or again and
// again when it loops.
class PlaybackPlan {
 public:
  const std::vector<PlaybackItem>& CountIn() const { return countIn_; }
  // One pass of the passage, timed as the first pass.
  const std::vector<PlaybackItem>& Pass() const { return pass_; }
  bool Loops() const { return loop_ && !pass_.empty(); }
  double CountInMs() const { return TicksToMs(countInTicks_); }
  double PassMs() const { return TicksToMs(passTicks_); }
  // Length of a playback that plays `passes` passes, count-in included.
  double TotalMs(int passes = 1) const { return TicksToMs(countInTicks_ + passTicks_ * passes); }

  // Item i of pass k (from 0), timed from the start of the playback.
  PlaybackItem ItemAt(int pass, size_t i) const;
  // Everything that sounds in `passes` passes (1 for a plan that does not loop),
  // in the order of their starts.
  std::vector<PlaybackItem> Unrolled(int passes = 1) const;

  double MsPerTick() const { return msPerTick_; }

 private:
  friend PlaybackPlan PlanPlayback(const std::vector<TimedEvent>& events, const PlaybackRequest& request);
  double TicksToMs(int64_t ticks) const { return static_cast<double>(ticks) * msPerTick_; }

  std::vector<PlaybackItem> countIn_;
  std::vector<PlaybackItem> pass_;
  std::vector<int64_t> passStartTicks_;  // start of each pass item, from the start of the pass
  std::vector<int64_t> passLengthTicks_;
  int64_t countInTicks_ = 0;
  int64_t passTicks_ = 0;
  double msPerTick_ = 0;
  bool loop_ = false;
};

// The playback of events (event i at index i - 1) as request asks.
PlaybackPlan PlanPlayback(const std::vector<TimedEvent>& events, const PlaybackRequest& request);

}  // namespace pentara
