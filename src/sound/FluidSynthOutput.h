#pragma once
// The built-in synthesizer: FluidSynth with a General MIDI soundfont. The engine
// (settings, synthesizer, loaded soundfont) is separate from the audio driver, so
// the same engine can be rendered offline without any sound device.
#include <fluidsynth.h>

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "sound/MidiOutput.h"

namespace pentara {

class FluidSynthEngine {
 public:
  // Sample rate and buffering of the live audio driver: two periods of 256 frames
  // at 48 kHz, about 10.7 ms between a Note On and the sound leaving the driver.
  static constexpr int kSampleRate = 48000;
  static constexpr int kPeriodFrames = 256;
  static constexpr int kPeriods = 2;

  // Creates the synthesizer and loads the soundfont (empty: the installed default).
  // Null with a code (kMidiNoSoundfont, kMidiSynthFailed) and a reason on failure.
  static std::unique_ptr<FluidSynthEngine> Create(const QString& soundfont, int* code,
                                                  QString* reason);
  ~FluidSynthEngine();
  FluidSynthEngine(const FluidSynthEngine&) = delete;
  FluidSynthEngine& operator=(const FluidSynthEngine&) = delete;

  // Plays one three-byte channel message on the synthesizer.
  void Send(uint8_t status, uint8_t data1, uint8_t data2);
  // Renders the next frames offline: interleaved stereo, 16-bit.
  std::vector<int16_t> Render(int frames);

  fluid_settings_t* Settings() const { return settings_; }
  fluid_synth_t* Synth() const { return synth_; }
  const QString& SoundfontPath() const { return soundfont_; }

 private:
  FluidSynthEngine() = default;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  QString soundfont_;
};

// The engine played live through the first audio driver that starts.
class FluidSynthOutput : public MidiOutput {
 public:
  // Loads the soundfont and starts an audio driver (PulseAudio, PipeWire, ALSA or
  // OSS, whichever starts first). kMidiSynthFailed when none can start.
  static MidiOpenResult Open(const QString& soundfont);

  ~FluidSynthOutput() override;
  void Send(uint8_t status, uint8_t data1, uint8_t data2) override;
  void Close() override;
  // Name of the audio driver that is playing ("pulseaudio", "alsa", ...).
  const QString& DriverName() const { return driverName_; }

 private:
  FluidSynthOutput(std::unique_ptr<FluidSynthEngine> engine, fluid_audio_driver_t* driver,
                   QString driverName);
  std::unique_ptr<FluidSynthEngine> engine_;
  fluid_audio_driver_t* driver_ = nullptr;
  QString driverName_;
};

}  // namespace pentara
