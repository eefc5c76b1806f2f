// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Step entry from a MIDI keyboard, without widgets or devices: turns the messages
// of the input into requests to enter a note and to light or unlight a key of
// the page's piano.
//  - A Note On with velocity > 0 is a played note; a Note On with velocity 0 is a
//    Note Off, as keyboards send it. Every other message is no entry at all (the
//    sustain pedal, pitch bend, program changes).
//  - A played note outside F3..E6 moves by octaves into that range. The first note
//    so moved carries `announceMove`, so that the status bar says it once.
//  - Note Ons within 30 ms of the chord's first Note On are one chord, and the
//    chord enters its top note: the request comes when the 30 ms have passed (by
//    the injected clock, through Poll) or when the next Note On arrives after them.
//  - The key of a played note lights at once, chord or not, and goes out at its
//    Note Off (when every note that lights it is released).
#include <QString>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "sound/MidiInMessage.h"

namespace pentara {

struct MidiEntryRequest {
  enum class Kind { EnterNote, LightKey, UnlightKey };
  Kind kind = Kind::EnterNote;
  int key = 0;                  // 1..36, F3..E6
  bool movedIntoRange = false;  // EnterNote, LightKey: played outside F3..E6
  bool announceMove = false;    // EnterNote: the first moved note entered: say so

  bool operator==(const MidiEntryRequest&) const = default;
};

class MidiStepEntry {
 public:
  static constexpr std::chrono::milliseconds kChordWindow{30};
  using Now = std::function<Clock::time_point()>;

  explicit MidiStepEntry(Now now = &Clock::now);

  // One message, with the moment it arrived at the input.
  std::vector<MidiEntryRequest> Receive(const MidiInMessage& message);
  // Enters the pending chord once the clock is past its window.
  std::vector<MidiEntryRequest> Poll();
  // The end of the pending chord's window: Poll enters it once the clock is past
  // this. Empty when no chord is pending.
  std::optional<Clock::time_point> Deadline() const;
  // Drops the pending chord and unlights every lit key (the input was closed or
  // another one chosen).
  std::vector<MidiEntryRequest> Reset();

  // The key (1..36) of a MIDI note moved by octaves into F3..E6; `moved` says
  // whether it had to move.
  static int KeyForNote(int midiNote, bool* moved);

  // What the status bar says for announceMove.
  static QString MovedIntoRangeText();

 private:
  void EnterPending(std::vector<MidiEntryRequest>* requests);

  Now now_;
  std::optional<Clock::time_point> chordStart_;
  int chordTop_ = -1;  // highest MIDI note played in the pending chord
  bool moveAnnounced_ = false;
  std::array<int, 128> held_{};      // Note Ons without their Note Off, per MIDI note
  std::array<int, 37> keyLights_{};  // held notes that light each key
};

}  // namespace pentara
