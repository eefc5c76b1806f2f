// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Scegli il brano": the tunes of an ABC file of several, by X: number and
// title, for Open to take one.
#include <cstddef>
#include <optional>
#include <vector>

#include "interchange/AbcTuneList.h"

class QWidget;

namespace pentara {

// The index in `tunes` of the one chosen, the first offered; nullopt when cancelled.
std::optional<std::size_t> AskAbcTune(QWidget* parent, const std::vector<AbcTuneEntry>& tunes);

}  // namespace pentara
