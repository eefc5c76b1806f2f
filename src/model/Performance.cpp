// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Performance.h"

#include <algorithm>
#include <cmath>

#include "model/NoteValue.h"
#include "model/PlayOrder.h"

namespace pentara {

namespace {

// The velocity of each event from the marks, in score order.
std::vector<int> Velocities(const EventSequence& events, int base) {
  const size_t n = events.size();
  std::vector<int> level(n, base);
  int current = base;
  for (size_t i = 0; i < n; ++i) {
    const EventExtras& e = *events[i].extras;
    if (e.dynamic != Dynamic::kNone) current = kDynamicVelocity[static_cast<int>(e.dynamic)];
    level[i] = current;
  }
  // Hairpins: from the level where one begins toward the next mark after its end
  // (a step of 16 when there is none), evenly over its notes.
  for (size_t i = 0; i < n; ++i) {
    const Hairpin h = events[i].extras->hairpin;
    if (h != Hairpin::kCrescendo && h != Hairpin::kDiminuendo) continue;
    size_t end = i + 1;
    while (end < n && events[end].extras->hairpin != Hairpin::kEnd) ++end;
    if (end >= n) end = n - 1;
    int target = std::clamp(level[i] + (h == Hairpin::kCrescendo ? 16 : -16), 1, 127);
    for (size_t j = end; j < n; ++j) {
      if (events[j].extras->dynamic != Dynamic::kNone && j > i) {
        target = kDynamicVelocity[static_cast<int>(events[j].extras->dynamic)];
        break;
      }
    }
    const int from = level[i];
    const size_t steps = end - i + 1;
    for (size_t j = i; j <= end; ++j) {
      const double t = steps > 1 ? static_cast<double>(j - i) / static_cast<double>(steps - 1) : 1.0;
      level[j] = static_cast<int>(std::lround(from + (target - from) * t));
    }
    i = end;
  }
  for (size_t i = 0; i < n; ++i) {
    if (events[i].extras->articulations & kAccent) level[i] += 20;
    level[i] = std::clamp(level[i], 1, 127);
  }
  return level;
}

}  // namespace

std::vector<SoundingEvent> Perform(const EventSequence& events, const ScoreProperties& properties,
                                   const PerformanceOptions& options) {
  std::vector<SoundingEvent> out;
  const int n = static_cast<int>(events.size());
  if (options.fromEvent < 0 || options.fromEvent >= n) return out;
  std::vector<int> order;
  if (options.followRepeats) {
    order = PlayOrder(events, options.fromEvent);
  } else {
    for (int i = options.fromEvent; i < n; ++i) order.push_back(i);
  }
  const int base = properties.velocity > 0 ? properties.velocity : options.defaultVelocity;
  const std::vector<int> velocity = Velocities(events, base);
  // Microseconds per whole note at the score's tempo and the practice speed.
  const double usPerWhole = 4.0 * properties.MsPerQuarter() * 1000.0 / std::clamp(options.speed, 0.05, 4.0);
  auto us = [usPerWhole](Fraction f) { return static_cast<int64_t>(std::llround(f.ToDouble() * usPerWhole)); };

  // Exact performance time in whole notes: each start is rounded once, so nothing adds up.
  Fraction now;
  out.reserve(order.size());
  for (size_t k = 0; k < order.size(); ++k) {
    const int i = order[k];
    const EventRef& e = events[static_cast<size_t>(i)];
    const EventExtras& x = *e.extras;
    SoundingEvent s;
    s.event = i;
    s.velocity = velocity[static_cast<size_t>(i)];
    Fraction slot = x.grace ? Fraction(0) : EventLength(e.duration, x);
    if (x.articulations & kFermata) slot = slot + slot;
    s.startUs = us(now);
    now += slot;
    s.slotUs = us(now) - s.startUs;
    out.push_back(s);
  }
  // Notes: tied chains sound as one, from their first note; staccato halves.
  for (size_t k = 0; k < out.size(); ++k) {
    SoundingEvent& s = out[k];
    const EventRef& e = events[static_cast<size_t>(s.event)];
    if (e.key == 0) continue;
    const bool tiedOver = k > 0 && events[static_cast<size_t>(out[k - 1].event)].extras->tieToNext &&
                          events[static_cast<size_t>(out[k - 1].event)].key == e.key && out[k - 1].event + 1 == s.event;
    if (tiedOver) continue;
    s.key = e.key;
    int64_t sound = s.slotUs;
    size_t last = k;
    while (events[static_cast<size_t>(out[last].event)].extras->tieToNext && last + 1 < out.size() &&
           out[last + 1].event == out[last].event + 1 &&
           events[static_cast<size_t>(out[last + 1].event)].key == e.key) {
      ++last;
      sound += out[last].slotUs;
    }
    if (e.extras->articulations & kStaccato) sound = s.slotUs / 2;
    s.soundUs = sound;
  }
  // Grace notes: taken from the start of the main note that follows.
  for (size_t k = 0; k + 1 < out.size(); ++k) {
    if (!events[static_cast<size_t>(out[k].event)].extras->grace || out[k].key == 0) continue;
    SoundingEvent& main = out[k + 1];
    const int64_t grace = std::min<int64_t>(kGraceMaxUs, main.slotUs / 4);
    out[k].slotUs = grace;
    out[k].soundUs = grace;
    main.startUs += grace;
    main.slotUs -= grace;
    if (main.key != 0) main.soundUs = std::max<int64_t>(0, main.soundUs - grace);
  }
  return out;
}

}  // namespace pentara
