// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spoken name of a note or rest, as a screen reader reads the page:
// "Do4 semiminima", "Si bemolle 4 croma puntata", "Pausa di croma", with the
// bar where the score has a metre ("Do4 semiminima, battuta 3"). The words go
// through the translation of the "EventDescription" context.
#include <QString>

#include "model/EventExtras.h"

namespace pentara {

// key 1..36 (0 for a rest), duration index 0..4; bar 0 for none (no metre, or
// the pickup bar, which is not counted).
QString DescribeEvent(int key, int duration, const EventExtras& extras, int bar = 0);

}  // namespace pentara
