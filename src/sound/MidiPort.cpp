// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MidiPort.h"

#include <cstdio>
#include <utility>

#include "model/MidiMessages.h"
#include "model/MusicTables.h"
#include "sound/MidiOpenHelp.h"

namespace pentara {

namespace {
constexpr uint8_t kNoteOn = kNoteOnStatus + MidiPort::MidiChannel;
constexpr uint8_t kNoteOff = kNoteOffStatus + MidiPort::MidiChannel;
}  // namespace

MidiPort::MidiPort(Platform& platform, Opener opener) : platform_(platform), opener_(std::move(opener)) {}

void MidiPort::OpenMidiPort() {
  CloseMidiPort();
  MidiOpenResult result = opener_ ? opener_() : MidiOpenResult(std::unique_ptr<MidiOutput>());
  midiResult_ = result.ok() ? kMidiOk : result.code();
  if (result.ok()) {
    output_ = result.take();
    if (output_) output_->onFailure = [this](const QString& reason) { OutputFailed(reason); };
    return;
  }
  // The editor goes on without sound: output_ stays empty, so nothing is sent,
  // while PlayNote and WaitRest keep their waits.
  const QString reason = result.reason().isEmpty() ? QStringLiteral("no reason given") : result.reason();
  std::fprintf(stderr, "pentara: couldn't open MIDI output (rc = %d): %s\n", result.code(),
               reason.simplified().toLocal8Bit().constData());
  std::fflush(stderr);
  platform_.ShowNotice("Couldn't open midi out, rc = " + QString::number(result.code()),
                       MidiOpenDetail(result.code(), result.reason()));
}

void MidiPort::PlayNote(int key, int duration) { PlayNote(key, duration, platform_.Now()); }

void MidiPort::PlayNote(int key, int duration, Clock::time_point start) {
  // Callers pass only keys 1..36 and durations 0..4. Anything else would give a
  // note number outside 0..127 or a slot past the DurationMs table, so such a
  // call sends nothing and waits for nothing.
  if (!IsValidKey(key) || !IsValidDuration(duration)) return;
  const auto note = static_cast<uint8_t>(MidiNoteForKey(key));
  Send(kNoteOn, note, static_cast<uint8_t>(MidiVelocity));
  ++sounding_[note];
  ShowPendingFailure();
  // Other handlers may run here, even another PlayNote or the window's close.
  platform_.YieldToEvents();
  platform_.WaitUntil(start + std::chrono::milliseconds(DurationMsFor(duration)));
  // A close during the yield has already sent this note's Note Off.
  if (sounding_[note] > 0) {
    --sounding_[note];
    Send(kNoteOff, note, 0);
  }
  ShowPendingFailure();
}

void MidiPort::WaitRest(int duration) { WaitRest(duration, platform_.Now()); }

void MidiPort::WaitRest(int duration, Clock::time_point start) {
  if (!IsValidDuration(duration)) return;  // see PlayNote
  platform_.WaitUntil(start + std::chrono::milliseconds(DurationMsFor(duration)));
}

void MidiPort::SilenceSoundingNotes() {
  for (size_t note = 0; note < sounding_.size(); ++note)
    for (; sounding_[note] > 0; --sounding_[note]) Send(kNoteOff, static_cast<uint8_t>(note), 0);
}

void MidiPort::CloseMidiPort() {
  // The window may be closed while a note sounds (during PlayNote's yield): its
  // Note Off goes out first, so no note is left hanging on the synthesizer.
  SilenceSoundingNotes();
  if (output_) {
    output_->Close();
    output_.reset();
    midiResult_ = kMidiOk;
  }
}

void MidiPort::Send(uint8_t status, uint8_t data1, uint8_t data2) {
  if (output_) output_->Send(status, data1, data2);
}

void MidiPort::OutputFailed(const QString& reason) {
  if (failureReported_) return;
  failureReported_ = true;
  std::fprintf(stderr, "pentara: MIDI output failed: %s; the messages that follow may be lost\n",
               reason.toLocal8Bit().constData());
  std::fflush(stderr);
  pendingFailureNotice_ =
      QStringLiteral("L'uscita MIDI non riceve più i messaggi (%1): le note che seguono potrebbero andare perse.")
          .arg(reason);
}

void MidiPort::ShowPendingFailure() {
  if (pendingFailureNotice_.isEmpty()) return;
  const QString text = std::move(pendingFailureNotice_);
  pendingFailureNotice_.clear();
  platform_.ShowNotice(text);
}

}  // namespace pentara
