// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A MIDI output that passes each message to a target which another thread can
// replace at any time, also while the player's thread sends: the built-in
// synthesizer first, then the output playback falls back on when it cannot start.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "sound/MidiOutput.h"

namespace pentara {

class SwitchableMidiOutput : public MidiOutput {
 public:
  SwitchableMidiOutput() = default;
  ~SwitchableMidiOutput() override;

  // To the current target; nothing while there is none. The target's own Send
  // runs outside the lock, so a target that reports a failure from inside it
  // (onFailure) may reach back into whoever sends.
  void Send(uint8_t status, uint8_t data1, uint8_t data2) override;
  // Closes every target it had: the replaced ones are kept until here, since a
  // message may still be under way to them, and the synthesizer that failed may
  // be reporting from its own thread. Nothing is sent after it.
  void Close() override;

  // Messages go to `next` from now on (none when null). The program of each
  // channel that was set goes to it before the first of them, so the
  // instruments stay. The notes
  // sounding on the old target get no Note Off there. After Close, `next` is
  // closed at once.
  void SwitchTo(std::unique_ptr<MidiOutput> next);
  bool HasTarget() const;

 private:
  void Forward(const QString& reason);

  mutable std::mutex mutex_;
  std::shared_ptr<MidiOutput> current_;
  std::vector<std::shared_ptr<MidiOutput>> replaced_;
  std::array<int, 16> programs_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  bool replayPrograms_ = false;  // the target is new: the programs go to it first
  bool closed_ = false;
};

}  // namespace pentara
