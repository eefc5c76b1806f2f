// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in synthesizer with a MIDI output to fall back on. When the
// synthesizer cannot start, at its open or later on its own thread, the chosen
// fallback output is opened and every message of the port (playback, previews,
// the keyboard's thru) goes there instead. The port's watcher
// (MidiPort::onSynthUnavailable) hears the synthesizer's reason followed by where
// playback goes now ("...; la riproduzione va a «PORT»"), or by why the fallback
// did not open either, and then the editor stays silent.
#include <functional>
#include <memory>

#include "sound/MidiFallbackChoice.h"
#include "sound/MidiOutput.h"
#include "sound/MidiPort.h"

namespace pentara {

struct SynthFallbackState;

class SynthFallback {
 public:
  using Opener = std::function<MidiOpenResult(const MidiOutputChoice&)>;
  // `synth` is the built-in synthesizer's choice (its soundfont); `open` opens it
  // and the fallback, OpenMidiOutput but in tests.
  SynthFallback(MidiOutputChoice synth, MidiFallbackChoice fallback, Opener open = OpenMidiOutput);
  ~SynthFallback();
  SynthFallback(const SynthFallback&) = delete;
  SynthFallback& operator=(const SynthFallback&) = delete;

  // The port's opener. To the port the open always succeeds: a synthesizer that
  // cannot be opened gives a silent output (or the fallback), its reason on
  // standard error and at once to the port's watcher.
  MidiPort::Opener PortOpener() const;

  // The output to fall back on from now. When the synthesizer has failed
  // already, playback goes to it at once and the watcher hears it again. Any
  // thread.
  void SetFallback(MidiFallbackChoice fallback);
  MidiFallbackChoice Fallback() const;

 private:
  std::shared_ptr<SynthFallbackState> state_;
};

}  // namespace pentara
