// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The zoom and the fit setting kept between sessions, in the user's settings
// ($XDG_CONFIG_HOME/pentara/pentara.conf).
#include "window/ZoomModel.h"

namespace pentara {

// Fitting on and 100 % when nothing was kept yet.
ZoomChoice LoadZoomChoice();
void SaveZoomChoice(const ZoomChoice& choice);

}  // namespace pentara
