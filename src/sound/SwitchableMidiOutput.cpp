// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SwitchableMidiOutput.h"

#include <utility>

namespace pentara {

namespace {
// Relays messages to a replaceable target. Send remembers the last program of each channel under
// the lock, then talks to the target outside it; SwitchTo installs a new target and marks the
// programs for replay, which the next Send carries out. Close ends both for good.
constexpr uint8_t kProgramChange = 0xC0;
}

SwitchableMidiOutput::~SwitchableMidiOutput() { Close(); }

void SwitchableMidiOutput::Send(uint8_t status, uint8_t data1, uint8_t data2) {
  std::shared_ptr<MidiOutput> target;
  std::array<int, 16> programs{};
  bool replay = false;
  {
    const std::lock_guard lock(mutex_);
    if (closed_) return;
    // Recorded even without a target, so that one installed later still gets the instrument.
    if ((status & 0xF0) == kProgramChange) programs_[status & 0x0F] = data1;
    // The shared copy keeps the target alive during the sending below, whatever SwitchTo does
    // meanwhile.
    target = current_;
    replay = std::exchange(replayPrograms_, false);
    programs = programs_;
  }
  if (!target) return;
  // A new target hears the instruments first, in the sender's order.
  if (replay) {
    const bool isProgram = (status & 0xF0) == kProgramChange;
    for (size_t channel = 0; channel < programs.size(); ++channel) {
      // Channels never set are skipped, and so is the one this message sets: for status 0xC2,
      // channel 2 gets its program from the final Send alone.
      if (programs[channel] < 0 || (isProgram && channel == (status & 0x0FU))) continue;
      target->Send(static_cast<uint8_t>(kProgramChange + channel), static_cast<uint8_t>(programs[channel]), 0);
    }
  }
  target->Send(status, data1, data2);
}

void SwitchableMidiOutput::SwitchTo(std::unique_ptr<MidiOutput> next) {
  {
    const std::lock_guard lock(mutex_);
    if (!closed_) {
      if (current_) replaced_.push_back(std::move(current_));
      current_ = std::move(next);
      if (current_) current_->onFailure = [this](const QString& reason) { Forward(reason); };
      replayPrograms_ = current_ != nullptr;
      return;
    }
  }
  if (next) next->Close();
}

bool SwitchableMidiOutput::HasTarget() const {
  const std::lock_guard lock(mutex_);
  return current_ != nullptr;
}

void SwitchableMidiOutput::Close() {
  std::vector<std::shared_ptr<MidiOutput>> targets;
  {
    const std::lock_guard lock(mutex_);
    if (closed_) return;
    closed_ = true;
    targets = std::move(replaced_);
    if (current_) targets.push_back(std::move(current_));
  }
  // Closed outside the lock, so a target may call back here while closing.
  for (const std::shared_ptr<MidiOutput>& target : targets) target->Close();
}

void SwitchableMidiOutput::Forward(const QString& reason) {
  if (onFailure) onFailure(reason);
}

}  // namespace pentara
