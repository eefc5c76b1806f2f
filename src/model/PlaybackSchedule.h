// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A playback as the practice tools shape it: the score's performance (see
// Performance.h) from a chosen event, or just a passage of it, played once or
// again and again, slowed down or sped up, after a bar or more of metronome
// clicks. Nothing here waits or sounds: the player sends the items at their
// deadlines, the audio render synthesizes them sample by sample, so both keep
// the same time.
//
// Each time is a whole number of microseconds from the start of the playback.
// A pass of a loop starts exactly one pass length after the one before, so the
// passes do not drift however many are played.
#include <cstdint>
#include <utility>
#include <vector>

#include "model/EventSequence.h"
#include "model/ScoreProperties.h"

namespace pentara {

// The practice speed, as a share of the score's tempo.
inline constexpr double kMinPracticeSpeed = 0.25;
inline constexpr double kMaxPracticeSpeed = 1.5;
// Velocity of a score that states none: mezzo forte.
inline constexpr int kDefaultVelocity = 80;
// General MIDI percussion keys of the count-in (channel 10): a high wood block on
// the first beat of each bar, a low one on the other beats.
inline constexpr int kCountInAccentKey = 76;
inline constexpr int kCountInBeatKey = 77;

struct PracticeOptions {
  // The passage: events first..last of the sequence (0 is the first event),
  // played as written. last -1 plays from `first` to the end of the score, its
  // repeats and endings followed.
  int first = 0;
  int last = -1;
  bool loop = false;  // the passage again and again, until the player stops
  // Bars of clicks before the first note, in the score's metre (a score with no
  // metre counts four quarters; 6/8, 9/8 and 12/8 count dotted quarters).
  int countInBars = 0;
  double speed = 1.0;  // 0.25..1.5 of the score's tempo, clicks included
  // The chord symbols as block chords on a channel of their own (see
  // edit/Accompaniment.h, which reads the symbols).
  bool accompaniment = false;
};

// A note of a chord of the accompaniment: struck with item `item` of a pass and
// held for soundUs.
struct AccompanimentNote {
  size_t item = 0;
  int64_t startUs = 0;  // the item's start, as Pass() times it
  int64_t soundUs = 0;
  int note = 0;  // MIDI note
  int velocity = 0;
  bool operator==(const AccompanimentNote&) const = default;
};

struct PlaybackItem {
  enum class Kind {
    kNote,    // a struck note
    kSilent,  // a rest, or a note held on from a tie: nothing is struck
    kClick,   // a count-in click on the percussion channel
  };
  Kind kind = Kind::kNote;
  int64_t startUs = 0;  // from the start of the playback (the first click, if any)
  int64_t slotUs = 0;   // until the next item of the score starts (a click: its beat)
  int64_t soundUs = 0;  // how long the note or click sounds; 0 when silent
  int note = 0;         // MIDI note of a note, percussion key of a click; 0 when silent
  int key = 0;          // the piano key (1..36) of a note; 0 for a click or when silent
  int velocity = 0;     // 1..127; 0 when silent
  int event = -1;       // the event of the sequence (0 is the first); -1 for a click

  bool operator==(const PlaybackItem&) const = default;
};

class PlaybackPlan {
 public:
  const std::vector<PlaybackItem>& CountIn() const { return countIn_; }
  // One pass of the passage, timed as the first pass (right after the count-in).
  const std::vector<PlaybackItem>& Pass() const { return pass_; }
  bool Loops() const { return loop_ && passUs_ > 0; }
  int64_t CountInUs() const { return countInUs_; }
  int64_t PassUs() const { return passUs_; }
  // Length of a playback of `passes` passes (one unless it loops), count-in included.
  int64_t TotalUs(int passes = 1) const;

  // The accompaniment of one pass, in the order of the items; empty without one.
  const std::vector<AccompanimentNote>& Accompaniment() const { return accompaniment_; }
  void SetAccompaniment(std::vector<AccompanimentNote> notes) { accompaniment_ = std::move(notes); }

  // Item i of pass k (from 0), timed from the start of the playback.
  PlaybackItem ItemAt(int pass, size_t i) const;
  // The count-in, then `passes` passes (one unless it loops), in order.
  std::vector<PlaybackItem> Unrolled(int passes = 1) const;

 private:
  friend PlaybackPlan PlanPlayback(const EventSequence&, const ScoreProperties&, const PracticeOptions&);
  int PassCount(int passes) const;

  std::vector<PlaybackItem> countIn_;
  std::vector<PlaybackItem> pass_;
  std::vector<AccompanimentNote> accompaniment_;
  int64_t countInUs_ = 0;
  int64_t passUs_ = 0;
  bool loop_ = false;
};

// The playback of events at the properties' tempo, velocity and metre as options ask.
PlaybackPlan PlanPlayback(const EventSequence& events, const ScoreProperties& properties,
                          const PracticeOptions& options = {});

}  // namespace pentara
