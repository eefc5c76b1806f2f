// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MidiKeyboardEntry.h"

#include <algorithm>
#include <utility>

namespace pentara {

// Carries a keyboard's messages into entry_ and its answers out as signals. Receive and Poll both
// emit the requests and then set the timer from entry_'s deadline, so the timer follows the chord
// still pending; Reset stops it. entry_ and now_ share one clock, since the deadline of the first
// is compared with the time of the second.
MidiKeyboardEntry::MidiKeyboardEntry(MidiStepEntry::Now now, QObject* parent)
    : QObject(parent), entry_(now), now_(std::move(now)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &MidiKeyboardEntry::Poll);
}

void MidiKeyboardEntry::Receive(const MidiInMessage& message) {
  Emit(entry_.Receive(message));
  ArmTimer();
}

void MidiKeyboardEntry::Poll() {
  Emit(entry_.Poll());
  ArmTimer();
}

void MidiKeyboardEntry::Reset() {
  timer_.stop();
  Emit(entry_.Reset());
}

void MidiKeyboardEntry::Emit(const std::vector<MidiEntryRequest>& requests) {
  for (const MidiEntryRequest& request : requests) {
    switch (request.kind) {
      case MidiEntryRequest::Kind::EnterNote:
        if (request.announceMove) emit statusMessage(MidiStepEntry::MovedIntoRangeText());
        emit enterNote(request.key);
        break;
      case MidiEntryRequest::Kind::LightKey:
        emit keyLit(request.key, true);
        break;
      case MidiEntryRequest::Kind::UnlightKey:
        emit keyLit(request.key, false);
        break;
    }
  }
}

void MidiKeyboardEntry::ArmTimer() {
  const auto deadline = entry_.Deadline();
  if (!deadline) {
    timer_.stop();
    return;
  }
  // Poll enters the chord once the clock is past the deadline: one millisecond
  // more than the time left, rounded up.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - now_());
  // With 12.3 ms left this gives 13 + 1 = 14 ms; a deadline already past gives 0 + 1 = 1 ms, never
  // a negative interval.
  timer_.start(std::max<std::chrono::milliseconds::rep>(0, left.count()) + 1);
}

}  // namespace pentara
