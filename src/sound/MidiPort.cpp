// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MidiPort.h"

#include <QCoreApplication>
#include <cstdio>
#include <utility>

#include "model/MidiMessages.h"
#include "model/MusicTables.h"
#include "sound/MidiOpenHelp.h"
#include "sound/MidiThru.h"

namespace pentara {

namespace {
// Sends notes from several sources to one MIDI output and counts those still sounding. Melody keys
// and the keyboard's thru share one channel, clicks and chords have their own, and each source has
// its own counts per note. A Note On raises a count and a Note Off lowers it, so silencing sends
// just the Note Offs still owed. One mutex guards the output and the counts, as calls may come
// from different threads. An output's failure is stored and shown later by ShowPendingFailure.
constexpr uint8_t kNoteOn = kNoteOnStatus + MidiPort::MidiChannel;
constexpr uint8_t kNoteOff = kNoteOffStatus + MidiPort::MidiChannel;
constexpr uint8_t kClickOn = kNoteOnStatus + MidiPort::PercussionChannel;
constexpr uint8_t kClickOff = kNoteOffStatus + MidiPort::PercussionChannel;
constexpr uint8_t kChordOn = kNoteOnStatus + MidiPort::AccompanimentChannel;
constexpr uint8_t kChordOff = kNoteOffStatus + MidiPort::AccompanimentChannel;
constexpr uint8_t kProgramChange = 0xC0 + MidiPort::MidiChannel;

// Clamps to 1..127: 0 becomes 1, since a Note On with velocity 0 means Note Off in MIDI, and 200
// becomes 127.
uint8_t VelocityByte(int velocity) { return static_cast<uint8_t>(velocity < 1 ? 1 : velocity > 127 ? 127 : velocity); }
}  // namespace

MidiPort::MidiPort(Platform& platform, Opener opener) : platform_(platform), opener_(std::move(opener)) {}

void MidiPort::OpenMidiPort() {
  CloseMidiPort();
  // Without an opener the result is a success holding no output: the code is kMidiOk, no notice
  // appears and IsOpen stays false.
  MidiOpenResult result = opener_ ? opener_() : MidiOpenResult(std::unique_ptr<MidiOutput>());
  {
    // Held only for this block, so a notice opened below does not keep other threads waiting at
    // the mutex.
    const std::lock_guard lock(mutex_);
    midiResult_ = result.ok() ? kMidiOk : result.code();
    if (result.ok()) {
      output_ = result.take();
      if (output_) output_->onFailure = [this](const QString& reason) { OutputFailed(reason); };
      if (output_ && onSynthUnavailable) output_->WatchStart(onSynthUnavailable);
      return;
    }
  }
  // The editor goes on without sound: output_ stays empty, so nothing is sent,
  // while the player keeps its time.
  const QString reason =
      result.reason().isEmpty() ? QCoreApplication::translate("MidiOpenHelp", "no reason given") : result.reason();
  std::fprintf(stderr, "pentara: couldn't open MIDI output (rc = %d): %s\n", result.code(),
               reason.simplified().toLocal8Bit().constData());
  std::fflush(stderr);
  const bool synth = result.code() == kMidiNoSoundfont || result.code() == kMidiSynthFailed;
  if (synth && onSynthUnavailable) {
    onSynthUnavailable(reason);
    return;
  }
  platform_.ShowNotice("Couldn't open midi out, rc = " + QString::number(result.code()),
                       MidiOpenDetail(result.code(), result.reason()));
}

bool MidiPort::IsOpen() const {
  const std::lock_guard lock(mutex_);
  return output_ != nullptr;
}

void MidiPort::NoteOn(int key, int velocity) {
  // Only keys 1..36 give a note number in 0..127.
  if (!IsValidKey(key)) return;
  const auto note = static_cast<uint8_t>(MidiNoteForKey(key));
  // Sending and counting under one lock keeps a silence from another thread from falling between
  // them and missing this note. The count rises even without an output.
  const std::lock_guard lock(mutex_);
  Send(kNoteOn, note, VelocityByte(velocity));
  ++sounding_[note];
}

void MidiPort::NoteOff(int key) {
  if (!IsValidKey(key)) return;
  const auto note = static_cast<uint8_t>(MidiNoteForKey(key));
  const std::lock_guard lock(mutex_);
  if (sounding_[note] <= 0) return;  // silenced already
  --sounding_[note];
  Send(kNoteOff, note, 0);
}

void MidiPort::Thru(const MidiInMessage& message) {
  const auto bytes = ThruMessage(message, MidiChannel);
  if (!bytes) return;
  const std::lock_guard lock(mutex_);
  // The mask keeps the index within the 128 entries. Messages that are neither Note On nor Note
  // Off leave the count alone.
  int& held = thruSounding_[message.data1 & 0x7F];
  if (message.IsNoteOn()) {
    ++held;
  } else if (message.IsNoteOff()) {
    if (held <= 0) return;  // silenced already
    --held;
  }
  Send((*bytes)[0], (*bytes)[1], (*bytes)[2]);
}

void MidiPort::SilenceThru() {
  const std::lock_guard lock(mutex_);
  for (size_t note = 0; note < thruSounding_.size(); ++note)
    for (; thruSounding_[note] > 0; --thruSounding_[note]) Send(kNoteOff, static_cast<uint8_t>(note), 0);
}

void MidiPort::ClickOn(int note, int velocity) {
  // A note outside 0..127 has no count, and the cast below would send 300 as 44.
  if (note < 0 || note > 127) return;
  const std::lock_guard lock(mutex_);
  Send(kClickOn, static_cast<uint8_t>(note), VelocityByte(velocity));
  ++clicking_[static_cast<size_t>(note)];
}

void MidiPort::ClickOff(int note) {
  if (note < 0 || note > 127) return;
  const std::lock_guard lock(mutex_);
  if (clicking_[static_cast<size_t>(note)] <= 0) return;
  --clicking_[static_cast<size_t>(note)];
  Send(kClickOff, static_cast<uint8_t>(note), 0);
}

void MidiPort::ChordNoteOn(int note, int velocity) {
  if (note < 0 || note > 127) return;
  const std::lock_guard lock(mutex_);
  Send(kChordOn, static_cast<uint8_t>(note), VelocityByte(velocity));
  // Chords count apart from the melody, so ending note 60 here leaves a melody note 60 still owed
  // its own Note Off.
  ++chording_[static_cast<size_t>(note)];
}

void MidiPort::ChordNoteOff(int note) {
  if (note < 0 || note > 127) return;
  const std::lock_guard lock(mutex_);
  if (chording_[static_cast<size_t>(note)] <= 0) return;
  --chording_[static_cast<size_t>(note)];
  Send(kChordOff, static_cast<uint8_t>(note), 0);
}

void MidiPort::SetProgram(int program) {
  if (program < 0 || program > 127) return;
  const std::lock_guard lock(mutex_);
  if (program == program_) return;  // the synthesizer starts on the piano
  program_ = program;
  Send(kProgramChange, static_cast<uint8_t>(program), 0);
}

void MidiPort::SilenceSoundingNotes() {
  const std::lock_guard lock(mutex_);
  SilenceLocked();
}

// Needs mutex_ held by the caller. A count of 2 gives two Note Offs, and all four arrays end at 0,
// so a Note Off that comes later is dropped.
void MidiPort::SilenceLocked() {
  for (size_t note = 0; note < sounding_.size(); ++note)
    for (; sounding_[note] > 0; --sounding_[note]) Send(kNoteOff, static_cast<uint8_t>(note), 0);
  for (size_t note = 0; note < clicking_.size(); ++note)
    for (; clicking_[note] > 0; --clicking_[note]) Send(kClickOff, static_cast<uint8_t>(note), 0);
  for (size_t note = 0; note < thruSounding_.size(); ++note)
    for (; thruSounding_[note] > 0; --thruSounding_[note]) Send(kNoteOff, static_cast<uint8_t>(note), 0);
  for (size_t note = 0; note < chording_.size(); ++note)
    for (; chording_[note] > 0; --chording_[note]) Send(kChordOff, static_cast<uint8_t>(note), 0);
}

void MidiPort::CloseMidiPort() {
  const std::lock_guard lock(mutex_);
  // Whatever still sounds gets its Note Off first, so no note is left hanging on
  // the synthesizer.
  SilenceLocked();
  // Without an output the result code stays, so MidiResult still tells why the open failed.
  if (output_) {
    output_->Close();
    output_.reset();
    midiResult_ = kMidiOk;
    program_ = 0;
  }
}

// Takes no lock itself: its callers hold mutex_. With no output the message is dropped, while the
// callers' counts go on as usual.
void MidiPort::Send(uint8_t status, uint8_t data1, uint8_t data2) {
  if (output_) output_->Send(status, data1, data2);
}

// May run inside an output's Send, with mutex_ already held by this thread, so it stores the
// notice instead of opening it. failureReported_ is not cleared again, so later failures are
// ignored, also after the port is reopened.
void MidiPort::OutputFailed(const QString& reason) {
  const std::lock_guard lock(mutex_);
  if (failureReported_) return;
  failureReported_ = true;
  std::fprintf(stderr, "pentara: MIDI output failed: %s; the messages that follow may be lost\n",
               reason.toLocal8Bit().constData());
  std::fflush(stderr);
  pendingFailureNotice_ =
      QCoreApplication::translate(
          "MidiPort", "L'uscita MIDI non riceve più i messaggi (%1): le note che seguono potrebbero andare perse.")
          .arg(reason);
}

void MidiPort::ShowPendingFailure() {
  QString text;
  {
    const std::lock_guard lock(mutex_);
    if (pendingFailureNotice_.isEmpty()) return;
    text = std::move(pendingFailureNotice_);
    // A moved-from string has no promised value; clearing it makes the next call return early.
    pendingFailureNotice_.clear();
  }
  platform_.ShowNotice(text);
}

}  // namespace pentara
