// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in synthesizer: FluidSynth with a General MIDI soundfont. The engine
// (settings, synthesizer, loaded soundfont) is separate from the audio driver, so
// the same engine can be rendered offline without any sound device.
#include <fluidsynth.h>

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "sound/FluidSynthHandles.h"
#include "sound/MidiOutput.h"

namespace pentara {

class FluidSynthEngine {
 public:
  // Sample rate and buffering of the live audio driver: periods of 128 frames at
  // 48 kHz (2.7 ms). A sound server's stream holds one period, so a Note On is
  // rendered within a period and heard about one period plus the server's own
  // buffer later.
  static constexpr int kSampleRate = 48000;
  static constexpr int kPeriodFrames = 128;
  static constexpr int kPeriods = 2;

  // The path of the soundfont that Create would load (empty: the installed
  // default), checked without loading it; kMidiNoSoundfont with a reason when the
  // file does not exist, cannot be read or is not a SoundFont file.
  static Result<QString> CheckSoundfont(const QString& soundfont);

  // Creates the synthesizer and loads the soundfont (empty: the installed default);
  // on failure code kMidiNoSoundfont or kMidiSynthFailed and a reason.
  static Result<std::unique_ptr<FluidSynthEngine>> Create(const QString& soundfont);
  FluidSynthEngine(const FluidSynthEngine&) = delete;
  FluidSynthEngine& operator=(const FluidSynthEngine&) = delete;

  // Plays one three-byte channel message on the synthesizer. Safe from any thread.
  void Send(uint8_t status, uint8_t data1, uint8_t data2);
  // Renders the next frames offline: interleaved stereo, 16-bit.
  std::vector<int16_t> Render(int frames);
  // Voices still sounding, release tails included.
  int ActiveVoices() const;

  fluid_settings_t* Settings() const { return settings_.get(); }
  fluid_synth_t* Synth() const { return synth_.get(); }
  const QString& SoundfontPath() const { return soundfont_; }

 private:
  FluidSynthEngine() = default;
  // The synthesizer refers to its settings, so it is declared after them and
  // released before them.
  FluidSettingsPtr settings_;
  FluidSynthPtr synth_;
  QString soundfont_;
};

// The engine played live through the first audio driver that starts.
//
// Open checks the soundfont at once and returns; loading it and starting the audio
// driver happen on the output's own thread, so that they do not delay the window.
// Messages sent meanwhile are kept and played, with their spacing, as soon as the
// synthesizer is ready. A load or driver failure found there is printed on
// standard error ("pentara: couldn't open MIDI output (rc = N): ..."), and the
// output then stays silent.
//
// While nothing has sounded for IdleTimeout the audio driver is closed, so a
// silent editor costs neither it nor the sound server any time; the next Note On
// opens it again.
class FluidSynthOutput : public MidiOutput {
 public:
  struct Options {
    QString soundfont;  // empty: the installed default
    std::chrono::milliseconds idleTimeout{3000};
    // FluidSynth audio drivers, tried in this order until one starts.
    QStringList drivers{"pulseaudio", "pipewire", "alsa", "oss"};
    // Further driver settings, applied once the synthesizer exists.
    std::function<void(fluid_settings_t*)> configure;
  };

  // Result of the start on the output's thread.
  struct Started {
    int code = kMidiOk;  // kMidiOk, kMidiNoSoundfont or kMidiSynthFailed
    QString reason;
    QString driver;  // the audio driver that started ("pulseaudio", "alsa", ...)
  };

  // kMidiNoSoundfont at once when the soundfont file is missing, unreadable or
  // not a SoundFont; otherwise an output that starts in the background.
  static MidiOpenResult Open(const QString& soundfont);
  static MidiOpenResult Open(const Options& options);

  ~FluidSynthOutput() override;
  void Send(uint8_t status, uint8_t data1, uint8_t data2) override;
  // Returns at once, also while the soundfont is still loading: the output's
  // thread stops the audio and releases the synthesizer on its own.
  void Close() override;
  void WatchStart(std::function<void(const QString& reason)> onFailed) override;

  // Blocks until the background start has finished (or the output was closed).
  Started WaitUntilStarted();
  // True while the audio driver is open, false while it is closed for silence,
  // before the start and after a failure.
  bool AudioRunning() const;

 private:
  struct Shared;
  FluidSynthOutput(std::shared_ptr<Shared> shared, Options options);
  static void Run(std::shared_ptr<Shared> shared, Options options);

  std::shared_ptr<Shared> shared_;
  std::thread worker_;
};

}  // namespace pentara
