// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/ScorePlayer.h"

#include <pthread.h>

#include "model/MusicTables.h"
#include "model/ScoreEventStore.h"
#include "sound/MidiPort.h"
#include "sound/PlayerClock.h"

namespace pentara {

namespace {

std::chrono::milliseconds ValueOf(int duration) { return std::chrono::milliseconds(DurationMsFor(duration)); }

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

std::vector<PlayedEvent> PlaybackSnapshot(const ScoreEventStore& store, int first) {
  std::vector<PlayedEvent> events;
  for (int i = first < 1 ? 1 : first; i <= store.EventCount(); ++i) {
    const ScoreEvent& e = store[i];
    if (!IsValidDuration(e.EventDuration) || !IsValidEventKey(e.EventKey)) continue;
    events.push_back({i, e.EventKey, e.EventDuration});
  }
  return events;
}

ScorePlayer::ScorePlayer(MidiPort& port, PlayerClock& clock) : port_(port), clock_(clock), thread_([this] { Run(); }) {}

ScorePlayer::~ScorePlayer() {
  {
    const std::lock_guard lock(mutex_);
    StopLocked();
    quit_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

int ScorePlayer::Play(std::vector<PlayedEvent> events) {
  int run = 0;
  {
    const std::lock_guard lock(mutex_);
    StopLocked();
    run = ++run_;
    events_ = std::move(events);
    starts_.clear();
    Clock::time_point at = clock_.Now();
    for (const PlayedEvent& e : events_) {
      starts_.push_back(at);
      at += ValueOf(e.duration);
    }
    starts_.push_back(at);
    next_ = 0;
    started_ = false;
    playing_ = true;
  }
  wake_.notify_all();
  return run;
}

void ScorePlayer::Preview(int key, int duration) {
  {
    const std::lock_guard lock(mutex_);
    StopLocked();
    if (!IsValidKey(key) || !IsValidDuration(duration)) return;
    previewKey_ = key;
    previewEnd_ = clock_.Now() + ValueOf(duration);
    port_.NoteOn(key);
    emit NoteStarted(key);
  }
  wake_.notify_all();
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

void ScorePlayer::StopLocked() {
  if (previewKey_ != 0) EndPreview();
  if (!playing_) return;
  if (started_) EndEvent();
  playing_ = false;
  events_.clear();
  emit PlaybackEnded(run_);
}

void ScorePlayer::EndPreview() {
  const int key = previewKey_;
  previewKey_ = 0;
  port_.NoteOff(key);
  emit NoteEnded(key);
}

void ScorePlayer::StartEvent() {
  const PlayedEvent& e = events_[next_];
  started_ = true;
  if (e.key != 0) {
    port_.NoteOn(e.key);
    emit NoteStarted(e.key);
  }
  emit EventStarted(run_, e.index);
}

void ScorePlayer::EndEvent() {
  const PlayedEvent& e = events_[next_];
  started_ = false;
  ++next_;
  if (e.key != 0) {
    port_.NoteOff(e.key);
    emit NoteEnded(e.key);
  }
  emit EventEnded(run_, e.index);
}

void ScorePlayer::SendDue(Clock::time_point now) {
  if (previewKey_ != 0 && now >= previewEnd_) EndPreview();
  while (playing_ && next_ < events_.size()) {
    if (!started_) {
      if (now < starts_[next_]) return;
      StartEvent();
    }
    if (now < starts_[next_ + 1]) return;
    EndEvent();
  }
  if (playing_) {
    playing_ = false;
    events_.clear();
    emit PlaybackEnded(run_);
  }
}

Clock::time_point ScorePlayer::NextDeadline() const {
  Clock::time_point next = Clock::time_point::max();
  if (previewKey_ != 0) next = previewEnd_;
  if (playing_ && next_ < events_.size()) {
    const Clock::time_point due = started_ ? starts_[next_ + 1] : starts_[next_];
    if (due < next) next = due;
  }
  return next;
}

void ScorePlayer::Run() {
  AskForRealTimeClass();
  std::unique_lock lock(mutex_);
  while (!quit_) {
    SendDue(clock_.Now());
    if (quit_) break;
    clock_.WaitUntil(wake_, lock, NextDeadline());
  }
}

}  // namespace pentara
