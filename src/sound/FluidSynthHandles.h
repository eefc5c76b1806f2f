// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FluidSynth's C handles as owning pointers, so that each is released exactly once
// by its own delete function.
#include <fluidsynth.h>

#include <memory>

namespace pentara {

struct FluidSettingsDeleter {
  void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};
struct FluidSynthDeleter {
  void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};
// Stops the driver's audio thread and closes its device or stream.
struct FluidAudioDriverDeleter {
  void operator()(fluid_audio_driver_t* driver) const { delete_fluid_audio_driver(driver); }
};

using FluidSettingsPtr = std::unique_ptr<fluid_settings_t, FluidSettingsDeleter>;
using FluidSynthPtr = std::unique_ptr<fluid_synth_t, FluidSynthDeleter>;
using FluidAudioDriverPtr = std::unique_ptr<fluid_audio_driver_t, FluidAudioDriverDeleter>;

}  // namespace pentara
