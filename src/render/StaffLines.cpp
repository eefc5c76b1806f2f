// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/StaffLines.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "render/LyricRoom.h"
#include "render/NoteMarks.h"
#include "render/PageState.h"
#include "render/StaffHeader.h"
#include "render/StaffPage.h"

namespace pentara {

// Computes how far each event moves the cursor and replays those steps to find the staff each
// event lands on. StaffOfEvents carries one event's advance into the next: AdvanceBefore adjusts
// it for a start-repeat, the wrap test follows, and GlyphAdvance with AdvanceAfter, or
// GraceAdvance, sets the next step. The order must match the page's own cursor, or the staves
// would differ.
bool DrawsAccidental(ShownAccidental shown) {
  switch (shown) {
    case ShownAccidental::kSharp:
    case ShownAccidental::kDoubleSharp:
    case ShownAccidental::kFlat:
    case ShownAccidental::kDoubleFlat:
    case ShownAccidental::kNatural:
      return true;
    default:
      return false;
  }
}

int GlyphAdvance(bool rest, bool accidental, int lyricAdvance) {
  if (rest) return kAdvanceRest;
  return std::max(accidental ? kAdvanceAccidental : kAdvancePlain, lyricAdvance);
}

// Keeps just the accidental's extra 22 - 18 = 4 columns on top of the grace step.
int GraceAdvance(bool accidental) {
  return (accidental ? kAdvanceAccidental : kAdvancePlain) - kAdvancePlain + kGraceNoteAdvance;
}

int AdvanceAfter(int glyphAdvance, const EventContext& context) {
  // Tested first, so an end-repeat replaces the plain bar line's gap: 18 becomes 18 + 8 + 6 = 32.
  if (context.repeatEnd) return glyphAdvance + kBarLineGap + kRepeatEndRoom;
  if (context.barLine != BarLineKind::kNone) return glyphAdvance + kBarLineGap;
  return glyphAdvance;
}

int AdvanceBefore(int cursorX, int advance, const EventContext& context) {
  if (context.repeatStart && advance > 0 && cursorX + advance + kRepeatStartRoom > StaffPage::kWrapLimit) {
    // Lands the cursor on 701, just past the limit, so the caller's wrap test fires. From 670 with
    // advance 18, 670 + 18 + 14 = 702 is too far and the step becomes 31.
    return StaffPage::kWrapLimit + 1 - cursorX;
  }
  return advance;
}

std::vector<int> StaffOfEvents(const EventSequence& events, const ScoreProperties& properties, LyricRoom* lyrics) {
  std::vector<int> staves(events.size());
  if (events.size() == 0) return staves;
  const std::vector<EventContext> contexts = EventContexts(events, properties);
  // Only the first staff of page 1 differs at its start: it has the time signature.
  const StaffHeader header = HeaderOf(properties);
  const int firstStart = StaffStartX(header, FirstStaffTop(header));
  // Any top but the first staff's gives the start without a time signature.
  const int laterStart = StaffStartX(header, FirstStaffTop(header) + header.bandPitch);
  std::unordered_map<std::string, int> lyricWidths;  // a score repeats its syllables: each measured once
  int staff = 0;
  int x = kBandStartX;  // the cursor as the page's AdvanceCursor moves it
  int advance = 0;
  for (size_t i = 0; i < events.size(); ++i) {
    const EventContext& c = contexts[i];
    const EventRef& e = events[i];
    x += AdvanceBefore(x, advance, c);
    if (x > StaffPage::kWrapLimit) {
      ++staff;
      x = kBandStartX;
    }
    // kBandStartX marks a staff just begun; the signatures' room is added here.
    if (x == kBandStartX) x = staff == 0 ? firstStart : laterStart;
    staves[i] = staff;
    if (c.repeatStart) x += kRepeatStartRoom;
    const bool rest = e.key == 0;
    const bool accidental = !rest && DrawsAccidental(c.accidental);
    // The shift stays in x, so the next step counts from the note, not its accidental.
    if (accidental) x += kAccidentalShift;
    if (!rest && e.extras->grace) {
      advance = GraceAdvance(accidental);
      continue;
    }
    int lyric = 0;
    if (!rest && lyrics && !e.extras->lyric.empty()) {
      const auto [known, added] = lyricWidths.try_emplace(e.extras->lyric, 0);
      if (added) known->second = lyrics->Advance(e.extras->lyric);
      lyric = known->second;
    }
    advance = AdvanceAfter(GlyphAdvance(rest, accidental, lyric), c);
  }
  return staves;
}

}  // namespace pentara
