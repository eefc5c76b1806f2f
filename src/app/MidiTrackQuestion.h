// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File ▸ Open of a MIDI file with more than one track and channel of notes asks
// which holds the melody, the proposed one chosen at first.
#include <optional>

#include "interchange/ScoreOrMidiFile.h"
#include "platform/Platform.h"

namespace pentara {

// The table of the candidates: track, name, channel, instrument, notes, range.
ListChoiceRequest MidiTrackRequest(const OpenedScore& opened);

// The choice of the melody's track and channel; nullopt when the user cancels.
// A file with one candidate asks nothing and gives the proposed one.
std::optional<MidiImportChoice> AskMidiTrack(Platform& platform, const OpenedScore& opened);

}  // namespace pentara
