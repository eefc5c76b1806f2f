#include "sound/ScorePlayer.h"

#include "model/MusicTables.h"
#include "model/ScoreEventStore.h"
#include "render/PlayMarker.h"
#include "render/StaffPage.h"
#include "sound/MidiPort.h"
#include "ui/Platform.h"

namespace pentara {

namespace {
// Clears the running flag however the playback ends (the program may end
// inside one of its yields).
struct RunningGuard {
  bool& flag;
  explicit RunningGuard(bool& f) : flag(f) { flag = true; }
  ~RunningGuard() { flag = false; }
};
}  // namespace

void ScorePlayer::PlayScore() {
  // A click on "Ascolta" handled inside a running playback's yield would start a
  // second playback nested in the first; it is ignored instead.
  if (running_) return;
  RunningGuard guard(running_);
  Playing = -1;
  const int n = store_.EventCount();  // taken once: later edits do not change it
  for (int i = 1; i <= n; ++i) {
    PlaybackIndex = static_cast<int16_t>(i);
    platform_.YieldToEvents();
    if (Playing == 0) return;
    // The slot exists even if the event was deleted meanwhile (the table is
    // allocated at full size); copy it so the marker is wiped where it was drawn.
    const ScoreEvent event = store_[i];
    const int key = event.EventKey;
    const int duration = event.EventDuration;
    // Values outside the tables can only come from a hand-made file, which the
    // reader refuses; skip them rather than index outside the tables.
    if (!IsValidDuration(duration) || key < 0 || key > kKeyCount) continue;
    platform_.YieldToEvents();
    if (key == 0) {
      port_.WaitRest(duration);
    } else {
      DrawPlayMarker(page_, event);
      port_.PlayNote(key, duration);
      platform_.YieldToEvents();
      ErasePlayMarker(page_, event);
    }
  }
}

}  // namespace pentara
