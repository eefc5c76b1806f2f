// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PlaybackSchedule.h"

#include <algorithm>
#include <cmath>

#include "model/Fraction.h"
#include "model/MusicTables.h"
#include "model/Performance.h"

namespace pentara {

namespace {

// The beat of the count-in, in whole notes, and the beats of one bar.
struct CountInBeat {
  int clicks;
  Fraction length;
};

// A missing metre or a beat unit of 0 or less falls back to four quarters, which also keeps the
// last return from building a fraction over zero. 6/8 gives 6 / 3 = 2 clicks of 3/8 each, while
// 3/8 fails the beats > 3 test and counts three eighths.
CountInBeat CountInBeatOf(const Metre& metre) {
  if (metre.IsNone() || metre.beatUnit <= 0) return {4, Fraction(1, 4)};
  if (metre.beatUnit == 8 && metre.beats > 3 && metre.beats % 3 == 0) return {metre.beats / 3, Fraction(3, 8)};
  return {metre.beats, Fraction(1, metre.beatUnit)};
}

}  // namespace

int PlaybackPlan::PassCount(int passes) const { return Loops() ? std::max(passes, 0) : std::clamp(passes, 0, 1); }

int64_t PlaybackPlan::TotalUs(int passes) const { return countInUs_ + passUs_ * PassCount(passes); }

// Pass items already include the count-in in their start, so only whole pass lengths are added:
// with a count-in of 2000000 and a pass of 8000000, an item at 2000000 starts at 18000000 in pass
// 2. The index i must be below Pass().size(); it is not checked.
PlaybackItem PlaybackPlan::ItemAt(int pass, size_t i) const {
  PlaybackItem item = pass_[i];
  item.startUs += passUs_ * pass;
  return item;
}

std::vector<PlaybackItem> PlaybackPlan::Unrolled(int passes) const {
  std::vector<PlaybackItem> items = countIn_;
  const int count = PassCount(passes);
  items.reserve(items.size() + pass_.size() * static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    for (size_t i = 0; i < pass_.size(); ++i) items.push_back(ItemAt(k, i));
  }
  return items;
}

PlaybackPlan PlanPlayback(const EventSequence& events, const ScoreProperties& properties,
                          const PracticeOptions& options) {
  PlaybackPlan plan;
  plan.loop_ = options.loop;
  const double speed = std::clamp(options.speed, kMinPracticeSpeed, kMaxPracticeSpeed);
  const int velocity = properties.velocity > 0 ? std::min(properties.velocity, 127) : kDefaultVelocity;

  if (options.countInBars > 0) {
    const CountInBeat beat = CountInBeatOf(properties.metre);
    const double usPerWhole = 4.0 * properties.MsPerQuarter() * 1000.0 / speed;
    const auto us = [&](Fraction f) { return static_cast<int64_t>(std::llround(f.ToDouble() * usPerWhole)); };
    const int clicks = beat.clicks * options.countInBars;
    for (int c = 0; c < clicks; ++c) {
      PlaybackItem click;
      click.kind = PlaybackItem::Kind::kClick;
      click.startUs = us(beat.length * c);
      // Both ends are rounded from exact positions, so each slot ends where the next click starts
      // and rounding errors do not add up.
      click.slotUs = us(beat.length * (c + 1)) - click.startUs;
      click.soundUs = click.slotUs / 2;
      click.note = c % beat.clicks == 0 ? kCountInAccentKey : kCountInBeatKey;
      click.velocity = velocity;
      plan.countIn_.push_back(click);
    }
    plan.countInUs_ = us(beat.length * clicks);
  }

  const int count = static_cast<int>(events.size());
  const int first = std::max(options.first, 0);
  const bool passage = options.last >= 0;
  const int last = passage ? std::min(options.last, count - 1) : count - 1;
  // An empty score or a start past its end leaves only the count-in; passUs_ stays 0, so Loops()
  // is false even when a loop was asked for.
  if (first > last) return plan;
  PerformanceOptions perform;
  perform.fromEvent = first;
  perform.speed = speed;
  perform.defaultVelocity = kDefaultVelocity;
  perform.followRepeats = !passage;
  for (const SoundingEvent& s : Perform(events, properties, perform)) {
    // A passage is performed without repeats, so event indexes only rise and the first one past
    // `last` ends it.
    if (passage && (s.event < first || s.event > last)) break;
    PlaybackItem item;
    item.startUs = plan.countInUs_ + s.startUs;
    item.slotUs = s.slotUs;
    item.event = s.event;
    if (IsValidKey(s.key) && s.soundUs > 0) {
      item.kind = PlaybackItem::Kind::kNote;
      item.note = MidiNoteForKey(s.key);
      item.key = s.key;
      item.soundUs = s.soundUs;
      item.velocity = s.velocity;
    } else {
      // A silent item stays in the pass because its slot still counts toward the pass length.
      item.kind = PlaybackItem::Kind::kSilent;
    }
    plan.pass_.push_back(item);
    // Overwritten by each item, this ends as the end of the last one kept, without the count-in.
    plan.passUs_ = s.startUs + s.slotUs;
  }
  // A note tied past the end of the passage stops where the passage ends.
  for (PlaybackItem& item : plan.pass_) {
    item.soundUs = std::min(item.soundUs, plan.countInUs_ + plan.passUs_ - item.startUs);
  }
  return plan;
}

}  // namespace pentara
