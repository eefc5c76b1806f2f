// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live MIDI port: opened once at start-up, used to sound each note entered or
// played back, closed at shutdown. Sounding is synchronous: a note lasts as long
// as the thread waits between its Note On and its Note Off.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/Platform.h"
#include "sound/MidiInMessage.h"
#include "sound/MidiOutput.h"

namespace pentara {

class MidiPort {
 public:
  static constexpr int16_t MidiChannel = 1;  // live messages go to channel index 1
  static constexpr int16_t MidiVelocity = 127;
  static constexpr int16_t PercussionChannel = 9;  // channel 10

  // Channel 3: the chords of the accompaniment.
  static constexpr int16_t AccompanimentChannel = 2;

  using Opener = std::function<MidiOpenResult()>;
  MidiPort(Platform& platform, Opener opener);

  // Opens the output; a failure shows "Couldn't open midi out, rc = N" once, with
  // the reason and what to do below it, prints the reason on standard error, and
  // the editor goes on silently.
  void OpenMidiPort();
  // The Note On and Note Off of key 1..36; other keys send nothing. A Note Off
  // of a note that no longer sounds (silenced meanwhile) is not sent again.
  void NoteOn(int key, int velocity = MidiVelocity);
  void NoteOff(int key);
  // A message played on the MIDI keyboard, passed on at once on the live channel
  // (ThruMessage): its notes sound with the keyboard's velocity until its Note
  // Off, its pedal and controllers go to the synthesizer as they are. Safe on the
  // input's threads; the notes it leaves sounding are silenced with the others.
  void Thru(const MidiInMessage& message);
  // Sends the Note Off of every note the keyboard left sounding (its input was
  // closed or its device went away: those Note Offs will not come).
  void SilenceThru();
  // A count-in click: General MIDI percussion note `note` on channel 10.
  void ClickOn(int note, int velocity);
  void ClickOff(int note);
  // A note of an accompaniment chord: MIDI note `note` on channel 3.
  void ChordNoteOn(int note, int velocity);
  void ChordNoteOff(int note);
  // The instrument of the live channel (General MIDI program 0..127).
  void SetProgram(int program);
  // Sends the Note Off of every note still sounding, keeping the port open (when
  // the program is ended by a signal).
  void SilenceSoundingNotes();
  // Sends the Note Off of every note still sounding, then closes the output.
  void CloseMidiPort();

  int MidiResult() const { return midiResult_; }
  bool IsOpen() const;
  // Shows the output's first failure, if one happened since the last call. Only
  // on the window's thread, where a notice may open.
  void ShowPendingFailure();

  // Set before OpenMidiPort to hear of a built-in synthesizer that cannot start,
  // with the reason: at once from OpenMidiPort when the open fails (then instead
  // of the notice), or later from the synthesizer's own thread when its start in
  // the background fails. The reason is on standard error either way.
  std::function<void(const QString& reason)> onSynthUnavailable;

 private:
  void Send(uint8_t status, uint8_t data1, uint8_t data2);
  // The output's first failure: printed on standard error at once, shown in the
  // window at the next point where a notice may open (never while the port is
  // being silenced or closed, which happens on the way out of the program).
  void OutputFailed(const QString& reason);
  void SilenceLocked();

  Platform& platform_;
  Opener opener_;
  mutable std::recursive_mutex mutex_;  // an output may report its failure from inside Send
  std::unique_ptr<MidiOutput> output_;
  int midiResult_ = 0;
  bool failureReported_ = false;
  QString pendingFailureNotice_;
  std::array<int, 128> sounding_{};  // Note Ons without their Note Off yet, per note
  std::array<int, 128> clicking_{};
  std::array<int, 128> chording_{};
  int program_ = 0;  // the live channel's instrument  // the same on the percussion channel
  // The keyboard's notes sounding on the live channel through the thru, by note.
  std::array<int, 128> thruSounding_{};
};

}  // namespace pentara
