// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A MusicXML chord symbol (<harmony>) as the text the editor writes above a
// note ("F#m7/C#", see edit/ChordSymbol.h).
#include <QString>

class QXmlStreamReader;

namespace pentara {

// Reads the <harmony> element the reader stands at, up to its end. The text is
// empty when the symbol has no root (a <function> or <numeral> only), a kind
// the editor cannot write ("diminished-seventh", "Neapolitan", "power"), or
// added and altered degrees.
QString ReadHarmonyText(QXmlStreamReader& xml);

}  // namespace pentara
