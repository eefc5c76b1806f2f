// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far each event moves the page's cursor along its staff, and from that the
// staff of the page every event stands on. Stamping takes its steps from here,
// and exports that follow the page's staves (an ABC body line per staff) take
// the staves from StaffOfEvents, so that the two always agree.
#include <vector>

#include "model/AccidentalRule.h"
#include "model/EventSequence.h"
#include "model/ScoreProperties.h"
#include "render/EventContext.h"

namespace pentara {

class LyricRoom;

inline constexpr int kAdvancePlain = 18;       // a note's step to the next glyph
inline constexpr int kAdvanceAccidental = 22;  // the same after its accidental
inline constexpr int kAdvanceRest = 18;
inline constexpr int kAccidentalShift = 10;  // the note glyph stands this far right of its accidental
inline constexpr int kRepeatStartRoom = 14;  // a start-repeat sign moves its glyph on by this
inline constexpr int kRepeatEndRoom = 6;     // an end-repeat sign moves the next glyph on by this more than a bar line
inline constexpr int kBarLineGap = 8;        // the glyph after a bar line starts this much later

// Whether stamping draws a sign for the accidental the engraving rule shows.
bool DrawsAccidental(ShownAccidental shown);

// The step from an event's glyph to the next event's place, before what stands
// after it: a rest's, a note's (wider after its accidental), at least the room
// of the note's lyric syllable (lyricAdvance, 0 for none).
int GlyphAdvance(bool rest, bool accidental, int lyricAdvance);
// The same for a grace note, which has no syllable and no bar line after it.
int GraceAdvance(bool accidental);
// The glyph's step with the bar line or the end-repeat sign after the event.
int AdvanceAfter(int glyphAdvance, const EventContext& context);
// The step to an event from the cursor at cursorX: a start-repeat sign that
// would pass the wrap with its room begins the next staff instead.
int AdvanceBefore(int cursorX, int advance, const EventContext& context);

// The staff of the page (0 the first, counted on across pages) of every event
// of the sequence, as stamping lays them out from an empty page. Lyric
// syllables widen their notes when lyrics is given (it needs the page font,
// and so a GUI application); without it they take no room.
std::vector<int> StaffOfEvents(const EventSequence& events, const ScoreProperties& properties, LyricRoom* lyrics);

}  // namespace pentara
