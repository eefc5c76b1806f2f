// SPDX-License-Identifier: GPL-3.0-or-later
#include "interchange/MidiDynamics.h"

#include <smf.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>

#include "model/NoteValue.h"

namespace pentara {

namespace {

// Turns Note On velocities into sparse dynamic marks. ReadNoteVelocities collects them in ticks of
// the file; AttachMidiDynamics matches each to the nearest note onset, keeps the loudest per note
// and writes a mark where the level changes. This table must stay ascending and in step with the
// values of Dynamic.
constexpr int kMarkVelocities[] = {33, 49, 64, 80, 96, 112};  // pp .. ff

}  // namespace

Dynamic NearestDynamic(int velocity) {
  int best = 0;
  for (int i = 1; i < 6; ++i)
    if (std::abs(kMarkVelocities[i] - velocity) < std::abs(kMarkVelocities[best] - velocity)) best = i;
  // The marks begin one above the table's index. Velocity 72 is 8 from both 64 and 80; the strict
  // comparison keeps the softer.
  return static_cast<Dynamic>(best + 1);
}

std::vector<TimedVelocity> ReadNoteVelocities(smf_t* smf, int track, int channel) {
  std::vector<TimedVelocity> found;
  smf_track_t* t = smf ? smf_get_track_by_number(smf, track) : nullptr;
  if (!t) return found;
  for (int i = 1; i <= t->number_of_events; ++i) {
    const smf_event_t* event = smf_track_get_event_by_number(t, i);
    if (!event || event->midi_buffer_length != 3) continue;
    if ((event->midi_buffer[0] & 0xF0) != 0x90 || (event->midi_buffer[0] & 0x0F) != channel) continue;
    // A Note On with velocity 0 ends a note.
    if (event->midi_buffer[2] == 0) continue;
    found.push_back({event->time_pulses, event->midi_buffer[2] & 0x7F});
  }
  return found;
}

void AttachMidiDynamics(std::vector<ScoreFields>& events, const std::vector<TimedVelocity>& velocities,
                        int ticksPerQuarter) {
  std::map<int64_t, size_t> noteAt;
  int64_t onset = 0;
  for (size_t i = 0; i < events.size(); ++i) {
    // Multiplied before dividing, so rounding does not build up along the melody.
    if (events[i][0] != 0) noteAt.emplace(onset * ticksPerQuarter / kTicksPerQuarter, i);
    onset += LengthTicks(BarTimeLength(events[i][1], events[i].extras));
  }
  const int64_t tolerance = std::max(ticksPerQuarter / 4, 1);
  std::map<size_t, int> loudest;  // by note
  for (const TimedVelocity& v : velocities) {
    const auto after = noteAt.lower_bound(v.tick);
    auto at = after;
    if (after != noteAt.begin()) {
      const auto before = std::prev(after);
      // A velocity midway between two onsets goes to the later.
      if (after == noteAt.end() || v.tick - before->first < after->first - v.tick) at = before;
    }
    if (at == noteAt.end() || std::abs(at->first - v.tick) > tolerance) continue;
    int& l = loudest[at->second];
    l = std::max(l, v.velocity);
  }
  std::vector<std::pair<size_t, Dynamic>> marks;
  for (const auto& [note, velocity] : loudest) marks.emplace_back(note, NearestDynamic(velocity));
  const bool changes =
      std::any_of(marks.begin(), marks.end(), [&](const auto& m) { return m.second != marks[0].second; });
  // With no matched notes, this returns too.
  if (!changes) return;
  Dynamic previous = Dynamic::kNone;
  for (const auto& [note, dynamic] : marks) {
    if (dynamic != previous) events[note].extras.dynamic = dynamic;
    previous = dynamic;
  }
}

}  // namespace pentara
