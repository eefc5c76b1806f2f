// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A MIDI output that takes three-byte channel messages: the built-in synthesizer,
// an ALSA sequencer port, or a message log.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "model/Result.h"

namespace pentara {

class MidiOutput {
 public:
  MidiOutput() = default;
  virtual ~MidiOutput() = default;
  // An output owns a device, a file or a thread: it is never copied.
  MidiOutput(const MidiOutput&) = delete;
  MidiOutput& operator=(const MidiOutput&) = delete;
  virtual void Send(uint8_t status, uint8_t data1, uint8_t data2) = 0;
  // Releases the device; no message is sent after it.
  virtual void Close() {}
  // An output that starts in the background (the built-in synthesizer) calls
  // onFailed once, from its own thread, when that start fails, with the reason;
  // at once when it has failed already. Never after Close. Others never fail so.
  virtual void WatchStart(std::function<void(const QString& reason)> onFailed) { (void)onFailed; }

  // Set by the port: an output that finds it can no longer deliver its messages
  // (a full disk under the log) calls this once, with what failed and why.
  std::function<void(const QString& reason)> onFailure;
};

// Which output the editor opens, from --midi-out and --soundfont.
struct MidiOutputChoice {
  enum class Kind { BuiltinSynth, AlsaIndex, AlsaName, Log };
  Kind kind = Kind::BuiltinSynth;
  int portIndex = 0;  // AlsaIndex
  QString name;       // AlsaName: part of the port name; Log: the log file
  QString soundfont;  // BuiltinSynth: empty for the installed default
};

// Parses "synth", "alsa:N", "alsa:NAME" or "log:FILE"; the soundfont is taken from
// `base`, which --soundfont sets apart.
Result<MidiOutputChoice> ParseMidiOutChoice(const QString& text, const MidiOutputChoice& base = {});

// Outcome of opening an output: the open output, or a failure whose code (one of
// MidiOpenCode) is shown to the user in "Couldn't open midi out, rc = " and whose
// reason explains it.
using MidiOpenResult = Result<std::unique_ptr<MidiOutput>>;

// Result codes of a failed open, as shown in "Couldn't open midi out, rc = N". The
// reason printed on standard error ("pentara: couldn't open MIDI output ...") names
// the file, port or driver concerned.
enum MidiOpenCode : int {
  kMidiOk = 0,
  // Built-in synthesizer: the soundfont file (the installed General MIDI one, or the
  // --soundfont FILE) does not exist, cannot be read or is not a SoundFont 2 file.
  kMidiNoSoundfont = 1,
  // Built-in synthesizer: FluidSynth could not be created, or none of its audio
  // drivers (PulseAudio, PipeWire, ALSA, OSS) could start, typically because the
  // machine has no sound device or sound server. The synthesizer starts in the
  // background, so this (and a soundfont that passes the open's check but does
  // not load, code 1) is found after the open and only printed on standard error.
  kMidiSynthFailed = 2,
  // --midi-out alsa:...: there is no ALSA sequencer (/dev/snd/seq is missing or
  // not accessible; the snd-seq kernel module is not loaded).
  kMidiNoSequencer = 3,
  // --midi-out alsa:N or alsa:NAME: the sequencer has no output port with that
  // index, or none whose name contains NAME (see --list-midi-ports).
  kMidiNoSuchPort = 4,
  // --midi-out alsa:...: the port exists but refused the connection.
  kMidiPortOpenFailed = 5,
  // --midi-out log:FILE: the log file could not be created or emptied.
  kMidiLogFailed = 6,
};

MidiOpenResult OpenMidiOutput(const MidiOutputChoice& choice);

// Names of the ALSA sequencer output ports, by index, or why there is no sequencer.
Result<QStringList> ListAlsaOutputPorts();

}  // namespace pentara
