// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of the piano keys: the Italian name with its Italian octave, then the
// scientific name, e.g. "Do4 (C4)" for middle C (key 8).
#include <QString>

namespace pentara {

QString ItalianKeyName(int key);     // "Do4", "Fa#3"
QString ScientificKeyName(int key);  // "C4", "F#3"
QString KeyTooltip(int key);         // "Do4 (C4)"

}  // namespace pentara
