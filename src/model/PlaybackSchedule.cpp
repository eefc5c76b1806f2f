// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PlaybackSchedule.h"

#include <algorithm>

#include "model/MusicTables.h"

namespace pentara {

namespace {

constexpr int64_t kWholeTicks = 4 * kScheduleTicksPerQuarter;

// The clicks of one bar: the beats of the metre, except that a compound metre
// (6/8, 9/8, 12/8) is counted in dotted quarters, as it is conducted. Without a
// metre a bar of four quarters.
struct CountInBeat {
  int clicks;
  int64_t ticks;
};

CountInBeat CountInBeatOf(int beats, int beatUnit) {
  if (beats <= 0 || beatUnit <= 0) return {4, kScheduleTicksPerQuarter};
  const int64_t unit = kWholeTicks / beatUnit;
  if (beatUnit == 8 && beats > 3 && beats % 3 == 0) return {beats / 3, 3 * unit};
  return {beats, unit};
}

}  // namespace

std::vector<TimedEvent> TimedEventsOf(const ScoreEventStore& store) {
  std::vector<TimedEvent> events;
  events.reserve(static_cast<size_t>(store.EventCount()));
  for (int i = 1; i <= store.EventCount(); ++i) {
    const ScoreEvent& e = store[i];
    if (!IsValidEventKey(e.EventKey) || !IsValidDuration(e.EventDuration)) {
      events.push_back({});
      continue;
    }
    // Duration index 0..4: a sixteenth (a quarter of a quarter) doubling up to a whole.
    events.push_back({e.EventKey, (int64_t{kScheduleTicksPerQuarter} << e.EventDuration) / 4, false});
  }
  return events;
}

PlaybackItem PlaybackPlan::ItemAt(int pass, size_t i) const {
  PlaybackItem item = pass_[i];
  const int64_t start = countInTicks_ + passTicks_ * pass + passStartTicks_[i];
  item.startMs = TicksToMs(start);
  item.lengthMs = TicksToMs(start + passLengthTicks_[i]) - item.startMs;
  return item;
}

std::vector<PlaybackItem> PlaybackPlan::Unrolled(int passes) const {
  std::vector<PlaybackItem> items = countIn_;
  const int count = Loops() ? std::max(passes, 0) : std::min(std::max(passes, 0), 1);
  items.reserve(items.size() + pass_.size() * static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    for (size_t i = 0; i < pass_.size(); ++i) items.push_back(ItemAt(k, i));
  }
  return items;
}

PlaybackPlan PlanPlayback(const std::vector<TimedEvent>& events, const PlaybackRequest& request) {
  PlaybackPlan plan;
  const double bpm = std::clamp(request.quarterBpm, kScheduleMinBpm, kScheduleMaxBpm);
  const int speed = std::clamp(request.speedPercent, kMinSpeedPercent, kMaxSpeedPercent);
  // A quarter lasts 60000 / bpm ms at full speed and 100 / speed times as long slowed down.
  plan.msPerTick_ = 60000.0 * 100.0 / (bpm * speed * kScheduleTicksPerQuarter);
  plan.loop_ = request.loop;
  const int velocity = request.velocity >= 1 ? std::min(request.velocity, 127) : kDefaultVelocity;

  if (request.countInBars > 0) {
    const CountInBeat beat = CountInBeatOf(request.metreBeats, request.metreBeatUnit);
    const int clicks = beat.clicks * request.countInBars;
    for (int c = 0; c < clicks; ++c) {
      PlaybackItem click;
      click.kind = PlaybackItem::Kind::kClick;
      click.startMs = plan.TicksToMs(beat.ticks * c);
      click.lengthMs = plan.TicksToMs(beat.ticks) / 2;
      click.note = c % beat.clicks == 0 ? kCountInAccentKey : kCountInBeatKey;
      click.velocity = velocity;
      plan.countIn_.push_back(click);
    }
    plan.countInTicks_ = beat.ticks * clicks;
  }

  const int count = static_cast<int>(events.size());
  const int first = std::max(request.first, 1);
  const int last = request.last <= 0 ? count : std::min(request.last, count);
  int64_t at = 0;
  // A tied note is one item from its first event on; the open one is extended.
  bool tieOpen = false;
  for (int i = first; i <= last; ++i) {
    const TimedEvent& e = events[static_cast<size_t>(i - 1)];
    if (e.ticks <= 0) continue;
    const bool note = IsValidKey(e.key);
    if (tieOpen && note && plan.pass_.back().note == MidiNoteForKey(e.key)) {
      plan.passLengthTicks_.back() += e.ticks;
      plan.pass_.back().lastEvent = i;
    } else {
      PlaybackItem item;
      item.kind = note ? PlaybackItem::Kind::kNote : PlaybackItem::Kind::kRest;
      item.note = note ? MidiNoteForKey(e.key) : 0;
      item.velocity = note ? velocity : 0;
      item.event = i;
      item.lastEvent = i;
      plan.pass_.push_back(item);
      plan.passStartTicks_.push_back(at);
      plan.passLengthTicks_.push_back(e.ticks);
    }
    tieOpen = note && e.tieToNext;
    at += e.ticks;
  }
  plan.passTicks_ = at;
  for (size_t i = 0; i < plan.pass_.size(); ++i) plan.pass_[i] = plan.ItemAt(0, i);
  return plan;
}

}  // namespace pentara
