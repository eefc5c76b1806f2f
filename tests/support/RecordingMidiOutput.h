// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A MIDI output that records every message with the fake clock's time.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "sound/MidiOutput.h"

namespace pentara::testing {

// Keeps the sent MIDI bytes in a MidiRecord that the caller owns, so a test can still read them,
// and the closed flag, after the output is gone; the record and the clock must outlive the output.
struct MidiMessage {
  long long atMs;
  uint8_t status, data1, data2;
  // Leaves atMs out, so messages sent at different times compare equal; check timing separately.
  bool operator==(const MidiMessage& o) const { return status == o.status && data1 == o.data1 && data2 == o.data2; }
};

struct MidiRecord {
  std::vector<MidiMessage> messages;
  bool closed = false;
};

class RecordingMidiOutput : public MidiOutput {
 public:
  RecordingMidiOutput(MidiRecord& record, const std::atomic<long long>& clock) : record_(record), clock_(clock) {}
  void Send(uint8_t status, uint8_t data1, uint8_t data2) override {
    record_.messages.push_back({clock_.load(), status, data1, data2});
  }
  void Close() override { record_.closed = true; }

 private:
  MidiRecord& record_;
  const std::atomic<long long>& clock_;
};

}  // namespace pentara::testing
