// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A copied passage as text: the lines the score file holds for its events, so
// that it pastes into another window of the editor or into a text editor.
#include <QByteArray>
#include <QString>

#include "edit/EventList.h"
#include "model/Result.h"

namespace pentara {

// The score-file text of `events` (no properties line).
QByteArray PassageText(const EventList& events);

// The events of a passage or score file text; fails with "Gli appunti non
// contengono note" when it holds none.
Result<EventList> ReadPassageText(const QString& text);

}  // namespace pentara
