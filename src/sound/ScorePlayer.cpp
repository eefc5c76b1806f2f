// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/ScorePlayer.h"

#include "model/Flags.h"
#include "model/MusicTables.h"
#include "model/ScoreEventStore.h"
#include "sound/MidiPort.h"

namespace pentara {

namespace {
// A playback found this far behind its clock was held up in a yield (a dialog
// opened from the keyboard, a note entered meanwhile), not by the scheduler: it
// goes on from there instead of rushing the events it missed. Half the shortest
// value, well above the few milliseconds a busy machine costs.
constexpr auto kHeldUp = std::chrono::milliseconds(40);

// Clears the running flag and the timing-critical mark however the playback
// ends (the program may end inside one of its yields).
struct RunningGuard {
  bool& flag;
  Platform& platform;
  RunningGuard(bool& f, Platform& p) : flag(f), platform(p) {
    flag = true;
    platform.SetTimingCritical(true);
  }
  ~RunningGuard() {
    platform.SetTimingCritical(false);
    flag = false;
  }
  RunningGuard(const RunningGuard&) = delete;
  RunningGuard& operator=(const RunningGuard&) = delete;
};
}  // namespace

void ScorePlayer::PlayScore(int first) {
  // A click on "Ascolta" handled inside a running playback's yield would start a
  // second playback nested in the first; it is ignored instead.
  if (running_) return;
  RunningGuard guard(running_, platform_);
  Playing = kFlagOn;
  const int n = store_.EventCount();  // taken once: later edits do not change it
  Clock::time_point start = platform_.Now();
  for (int i = first < 1 ? 1 : first; i <= n; ++i) {
    PlaybackIndex = static_cast<int16_t>(i);
    platform_.YieldToEvents();
    if (Playing == kFlagOff) return;
    // The slot exists even if the event was deleted meanwhile (the table is
    // allocated at full size); copy it so the marker is wiped where it was drawn.
    const ScoreEvent event = store_[i];
    const int key = event.EventKey;
    const int duration = event.EventDuration;
    // Values outside the tables can only come from a hand-made file, which the
    // reader refuses; skip them rather than index outside the tables.
    if (!IsValidDuration(duration) || !IsValidEventKey(key)) continue;
    platform_.YieldToEvents();
    // An event removed meanwhile (a deletion, an undo) is not in the score any
    // more, though its slot still holds it: the score now ends before it.
    if (i > store_.EventCount()) return;
    const Clock::time_point now = platform_.Now();
    if (now - start > kHeldUp) start = now;
    if (key == 0) {
      port_.WaitRest(duration, start);
    } else {
      if (onNoteStart) onNoteStart(event);
      port_.PlayNote(key, duration, start);
      platform_.YieldToEvents();
      if (onNoteEnd) onNoteEnd(event);
    }
    start += std::chrono::milliseconds(DurationMsFor(duration));
  }
}

}  // namespace pentara
