// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/ScorePlayer.h"

#include <pthread.h>

#include <algorithm>
#include <cmath>

#include "edit/Accompaniment.h"
#include "model/EventSequence.h"
#include "model/MusicTables.h"
#include "model/NoteValue.h"
#include "model/ScoreEventStore.h"
#include "sound/MidiPort.h"
#include "sound/PlayerClock.h"

namespace pentara {

namespace {

// Plays plans and previews from one thread that sleeps until the next deadline. Public calls
// change the state under mutex_ and notify wake_; Run then sends what is due and asks NextDeadline
// how long to sleep. Each item goes through StartItem and EndItem, while its Note Off waits
// separately in offs_, sorted by deadline. Deadlines are counted from origin_, so a late wake-up
// delays one message without shifting those after it.
std::chrono::microseconds Us(int64_t us) { return std::chrono::microseconds(us); }

// The lowest real-time priority is enough to run ahead of every ordinary thread
// of the machine; a scheduling class the user chose for the program is kept.
void AskForRealTimeClass() {
  int policy = 0;
  sched_param param{};
  if (pthread_getschedparam(pthread_self(), &policy, &param) != 0 || policy != SCHED_OTHER) return;
  param.sched_priority = sched_get_priority_min(SCHED_FIFO);
  pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);  // refused without the right: goes on as it is
}

}  // namespace

PlaybackPlan PlaybackSnapshot(const ScoreEventStore& store, const PracticeOptions& options) {
  const EventSequence events(store);
  PlaybackPlan plan = PlanPlayback(events, store.Properties, options);
  if (options.accompaniment) AddAccompaniment(plan, events);
  return plan;
}

ScorePlayer::ScorePlayer(MidiPort& port, PlayerClock& clock) : port_(port), clock_(clock), thread_([this] { Run(); }) {}

ScorePlayer::~ScorePlayer() {
  {
    const std::lock_guard lock(mutex_);
    StopLocked();
    // Set under the lock, so Run cannot miss it between testing quit_ and starting to wait.
    quit_ = true;
  }
  wake_.notify_all();
  // Joined with the lock released, since Run must take it again to leave its wait.
  thread_.join();
}

int ScorePlayer::Play(PlaybackPlan plan) { return PlayMapped(std::move(plan), {}); }

int ScorePlayer::Play(const std::vector<PlayedEvent>& events) {
  std::vector<ScoreFields> fields;
  std::vector<int> reported;
  for (const PlayedEvent& e : events) {
    // Skipped events close up the plan's numbering, so reported keeps the callers' indices: if 5
    // and 7 are valid and 6 is not, plan events 0 and 1 report as 5 and 7.
    if (!IsValidDuration(e.duration) || !IsValidEventKey(e.key)) continue;
    fields.emplace_back(e.key, e.duration, 0, 0, 0, 0);
    reported.push_back(e.index);
  }
  return PlayMapped(PlanPlayback(EventSequence(fields), NewScoreProperties()), std::move(reported));
}

int ScorePlayer::PlayMapped(PlaybackPlan plan, std::vector<int> reported) {
  int run = 0;
  {
    const std::lock_guard lock(mutex_);
    // Must come before run_ is raised, so that PlaybackEnded carries the number of the playback
    // being replaced.
    StopLocked();
    run = ++run_;
    plan_ = std::move(plan);
    reported_ = std::move(reported);
    origin_ = clock_.Now();
    pass_ = 0;
    next_ = 0;
    started_ = false;
    playing_ = true;
  }
  wake_.notify_all();
  return run;
}

void ScorePlayer::Preview(int key, int duration, const EventExtras& extras, double msPerQuarter, int velocity) {
  {
    const std::lock_guard lock(mutex_);
    StopLocked();
    // Checked after the stop, so a refused preview still silences what was sounding. The negated
    // comparison also refuses NaN.
    if (previewsMuted_ || !IsValidKey(key) || !IsValidDuration(duration) || !(msPerQuarter > 0)) return;
    previewKey_ = key;
    const auto us = static_cast<int64_t>(std::llround(LengthMs(EventLength(duration, extras), msPerQuarter) * 1000.0));
    previewEnd_ = clock_.Now() + Us(us);
    // A Note On with velocity 0 would mean Note Off, hence the lower bound of 1.
    port_.NoteOn(key, std::clamp(velocity, 1, 127));
    emit NoteStarted(key);
  }
  wake_.notify_all();
}

void ScorePlayer::SetPreviewsMuted(bool muted) {
  const std::lock_guard lock(mutex_);
  previewsMuted_ = muted;
}

void ScorePlayer::Stop() {
  {
    const std::lock_guard lock(mutex_);
    StopLocked();
  }
  wake_.notify_all();
}

bool ScorePlayer::IsPlaying() const {
  const std::lock_guard lock(mutex_);
  return playing_;
}

// Needs mutex_ held. Signals are emitted under that lock, here and in the other helpers, so a
// directly connected slot that calls back into the player would deadlock.
void ScorePlayer::StopLocked() {
  if (previewKey_ != 0) EndPreview();
  if (!playing_) return;
  // What sounds goes silent first, then the event that was playing ends.
  while (!offs_.empty()) {
    const PendingOff off = offs_.front();
    offs_.erase(offs_.begin());
    SendOff(off);
  }
  if (started_) EndItem();
  FinishLocked();
}

void ScorePlayer::FinishLocked() {
  playing_ = false;
  plan_ = PlaybackPlan();
  reported_.clear();
  offs_.clear();
  emit PlaybackEnded(run_);
}

void ScorePlayer::EndPreview() {
  const int key = previewKey_;
  previewKey_ = 0;
  port_.NoteOff(key);
  emit NoteEnded(key);
}

// Not a pure query: at the end of a looping pass it moves the cursor. With 4 count-in items and a
// pass of 10, next_ goes from 14 back to 4 and pass_ rises by one, so the count-in is heard once.
// An empty pass never loops.
bool ScorePlayer::HasItem() {
  const size_t countIn = plan_.CountIn().size();
  if (next_ < countIn) return true;
  if (next_ - countIn < plan_.Pass().size()) return true;
  if (!plan_.Loops() || plan_.Pass().empty()) return false;
  ++pass_;
  next_ = countIn;
  return true;
}

Clock::time_point ScorePlayer::StartOf(const PlaybackItem& item) const { return origin_ + Us(item.startUs); }

// Gives 0 for an item that belongs to no event, such as one with a negative event number.
int ScorePlayer::ReportedIndex(const PlaybackItem& item) const {
  if (item.event < 0) return 0;
  if (reported_.empty()) return item.event + 1;
  return static_cast<size_t>(item.event) < reported_.size() ? reported_[static_cast<size_t>(item.event)] : 0;
}

void ScorePlayer::StartItem() {
  const size_t countIn = plan_.CountIn().size();
  current_ = next_ < countIn ? plan_.CountIn()[next_] : plan_.ItemAt(pass_, next_ - countIn);
  started_ = true;
  const Clock::time_point start = StartOf(current_);
  PendingOff off;
  // The sound's length sets the Note Off, while slotUs sets the end of the item, so the two may
  // fall at different times.
  off.due = start + Us(current_.soundUs);
  if (current_.kind == PlaybackItem::Kind::kClick) {
    port_.ClickOn(current_.note, current_.velocity);
    off.clickNote = current_.note;
  } else if (current_.kind == PlaybackItem::Kind::kNote && current_.key != 0) {
    port_.NoteOn(current_.key, current_.velocity);
    emit NoteStarted(current_.key);
    off.key = current_.key;
  }
  if (off.key != 0 || off.clickNote != 0) AddOff(off);
  // next_ moves on only in EndItem, so it still names this item. Chord times count from the start
  // of the pass: with a pass of 2 s, a chord at 0.5 s sounding 0.4 s in pass_ 1 ends 2.9 s after
  // origin_.
  if (next_ >= countIn) StartChordNotes(next_ - countIn, origin_ + Us(plan_.PassUs() * pass_));
  if (current_.event >= 0) emit EventStarted(run_, ReportedIndex(current_));
}

void ScorePlayer::AddOff(const PendingOff& off) {
  // Keeps the earliest deadline at the front, which the senders rely on; equal deadlines stay in
  // the order they were added.
  auto at = offs_.begin();
  while (at != offs_.end() && at->due <= off.due) ++at;
  offs_.insert(at, off);
}

void ScorePlayer::StartChordNotes(size_t item, Clock::time_point passOrigin) {
  const std::vector<AccompanimentNote>& notes = plan_.Accompaniment();
  // The binary search needs the accompaniment sorted by item.
  const auto first = std::lower_bound(notes.begin(), notes.end(), item,
                                      [](const AccompanimentNote& n, size_t i) { return n.item < i; });
  for (auto at = first; at != notes.end() && at->item == item; ++at) {
    const AccompanimentNote& n = *at;
    port_.ChordNoteOn(n.note, n.velocity);
    PendingOff off;
    off.due = passOrigin + Us(n.startUs + n.soundUs);
    off.chordNote = n.note;
    AddOff(off);
  }
}

void ScorePlayer::EndItem() {
  started_ = false;
  ++next_;
  if (current_.event >= 0) emit EventEnded(run_, ReportedIndex(current_));
}

// The first nonzero field decides the kind. Only piano keys report NoteEnded; chords and clicks
// stay silent towards the window.
void ScorePlayer::SendOff(const PendingOff& off) {
  if (off.chordNote != 0) {
    port_.ChordNoteOff(off.chordNote);
    return;
  }
  if (off.clickNote != 0) {
    port_.ClickOff(off.clickNote);
    return;
  }
  port_.NoteOff(off.key);
  emit NoteEnded(off.key);
}

// At one instant, Note Offs go first, then the end of the event that was
// playing, then the start of the next one: a repeated key is released before it
// is struck again.
void ScorePlayer::SendDue(Clock::time_point now) {
  if (previewKey_ != 0 && now >= previewEnd_) EndPreview();
  while (playing_) {
    const Clock::time_point offDue = offs_.empty() ? Clock::time_point::max() : offs_.front().due;
    Clock::time_point stepDue = Clock::time_point::max();
    // HasItem is asked only between items, because it may move the cursor to the next pass.
    const bool more = started_ || HasItem();
    if (started_) {
      stepDue = StartOf(current_) + Us(current_.slotUs);
    } else if (more) {
      const size_t countIn = plan_.CountIn().size();
      const PlaybackItem& item = next_ < countIn ? plan_.CountIn()[next_] : plan_.Pass()[next_ - countIn];
      stepDue = origin_ + Us(item.startUs + (next_ < countIn ? 0 : plan_.PassUs() * pass_));
    }
    // After a late wake-up the loop works through everything overdue in deadline order, one
    // message or step per turn.
    if (offDue <= now && offDue <= stepDue) {
      const PendingOff off = offs_.front();
      offs_.erase(offs_.begin());
      SendOff(off);
      continue;
    }
    // Note Offs may outlast the last item, so the playback ends only once they have been sent too.
    if (!more && offs_.empty()) {
      FinishLocked();
      return;
    }
    if (!more || stepDue > now) return;
    if (started_) {
      EndItem();
    } else {
      StartItem();
    }
  }
}

Clock::time_point ScorePlayer::NextDeadline() const {
  Clock::time_point next = Clock::time_point::max();
  if (previewKey_ != 0) next = previewEnd_;
  if (!playing_) return next;
  if (!offs_.empty() && offs_.front().due < next) next = offs_.front().due;
  const size_t countIn = plan_.CountIn().size();
  Clock::time_point due = Clock::time_point::max();
  if (started_) {
    due = StartOf(current_) + Us(current_.slotUs);
  } else if (next_ < countIn) {
    due = StartOf(plan_.CountIn()[next_]);
  } else if (next_ - countIn < plan_.Pass().size()) {
    due = StartOf(plan_.ItemAt(pass_, next_ - countIn));
  } else if (plan_.Loops()) {
    // Looks ahead to the next pass without moving the cursor, which is left to HasItem.
    due = StartOf(plan_.ItemAt(pass_ + 1, 0));
  }  // else only Note Offs are left: their deadlines wake the thread
  return due < next ? due : next;
}

void ScorePlayer::Run() {
  AskForRealTimeClass();
  std::unique_lock lock(mutex_);
  while (!quit_) {
    // Everything is worked out anew after each wake-up, so spurious ones do no harm. The lock is
    // held except during the wait.
    SendDue(clock_.Now());
    if (quit_) break;
    clock_.WaitUntil(wake_, lock, NextDeadline());
  }
}

}  // namespace pentara
