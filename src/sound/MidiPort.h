// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live MIDI port: opened once at start-up, used to sound each note entered or
// played back, closed at shutdown. Sounding is synchronous: a note lasts as long
// as the thread waits between its Note On and its Note Off.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Platform.h"
#include "sound/MidiOutput.h"

namespace pentara {

class MidiPort {
 public:
  static constexpr int16_t MidiChannel = 1;  // live messages go to channel index 1
  static constexpr int16_t MidiVelocity = 127;

  using Opener = std::function<MidiOpenResult()>;
  MidiPort(Platform& platform, Opener opener);

  // Opens the output; a failure shows "Couldn't open midi out, rc = N" once, with
  // the reason and what to do below it, prints the reason on standard error, and
  // the editor goes on silently.
  void OpenMidiPort();
  // Note On, one yield, the blocking wait until the note's start plus its value,
  // Note Off. The note starts now, or at `start` when a playback gives the time
  // it is due; the wait then makes up for the time the sending and yields took.
  void PlayNote(int key, int duration);
  void PlayNote(int key, int duration, Clock::time_point start);
  // The blocking wait of a rest, until its start (now by default) plus its value;
  // nothing is sent.
  void WaitRest(int duration);
  void WaitRest(int duration, Clock::time_point start);
  // Sends the Note Off of every note still sounding, keeping the port open (before
  // a modal dialog, or when the program is ended by a signal).
  void SilenceSoundingNotes();
  // Sends the Note Off of every note still sounding, then closes the output.
  void CloseMidiPort();

  int MidiResult() const { return midiResult_; }
  bool IsOpen() const { return output_ != nullptr; }

 private:
  void Send(uint8_t status, uint8_t data1, uint8_t data2);
  // The output's first failure: printed on standard error at once, shown in the
  // window at the next point where a notice may open (never while the port is
  // being silenced or closed, which happens on the way out of the program).
  void OutputFailed(const QString& reason);
  void ShowPendingFailure();

  Platform& platform_;
  Opener opener_;
  std::unique_ptr<MidiOutput> output_;
  int midiResult_ = 0;
  bool failureReported_ = false;
  QString pendingFailureNotice_;
  std::array<int, 128> sounding_{};  // Note Ons without their Note Off yet, per note
};

}  // namespace pentara
