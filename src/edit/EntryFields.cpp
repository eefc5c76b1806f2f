// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/EntryFields.h"

#include "edit/TieSplitting.h"
#include "model/BarLayout.h"
#include "model/EventSequence.h"
#include "model/NoteValue.h"
#include "model/ScoreFile.h"
#include "model/Spelling.h"

namespace pentara {

// Builds the events for one entered note or rest. EnteredEvents fills in the dot, the triplet and,
// for a note, the spelling, then splits the note by the room RoomInLastBar finds in the open bar.
// SpellByKey keeps an alteration only where the key differs from the default spelling, and
// otherwise resets alter to 0.
void SpellByKey(EventExtras& extras, int key, int keyFifths) {
  const int alter = AlterForKey(key, keyFifths);
  extras.spelled = alter != UnspelledAlter(key);
  extras.alter = static_cast<int8_t>(extras.spelled ? alter : 0);
}

Fraction RoomInLastBar(const EventList& events, const ScoreProperties& properties) {
  const Fraction bar = properties.metre.BarLength();
  if (bar.IsZero()) return Fraction(0);
  // A pickup as long as the bar or longer counts as none.
  const bool hasPickup = properties.pickup > Fraction(0) && properties.pickup < bar;
  if (events.empty()) return hasPickup ? properties.pickup : bar;
  const BarLayout layout = LayOutBars(EventSequence(events), properties);
  const EventTiming& last = layout.events.back();
  if (last.barLineAfter || last.crossesBarLine) return bar;
  const Fraction length = last.bar == 0 && hasPickup ? properties.pickup : bar;
  const Fraction end = last.barOnset + last.length;
  // With a bar length of 1, a last event at 1/2 lasting 1/4 ends at 3/4 and leaves 1/4. If nothing
  // is left, the next event has a whole bar.
  return end < length ? length - end : bar;
}

EventList EnteredEvents(int key, int duration, const RhythmToggles& toggles, const EventList& events,
                        const ScoreProperties& properties) {
  EventExtras extras;
  extras.dots = toggles.dot ? 1 : 0;
  extras.tuplet = toggles.triplet ? 3 : 0;
  const bool rest = key == 0;
  if (!rest) SpellByKey(extras, key, properties.keyFifths);
  const auto fieldsOf = [&](int d, const EventExtras& x) {
    ScoreFields f = rest ? RestFields(d) : NoteFields(key, d);
    f.extras = x;
    return f;
  };
  // Only notes are split: a rest keeps the value chosen.
  const std::vector<TiedPiece> pieces =
      rest ? std::vector<TiedPiece>{}
           : SplitIntoTiedPieces(EventLength(duration, extras), RoomInLastBar(events, properties),
                                 properties.metre.BarLength());
  EventList out;
  // An undivided event keeps the duration as chosen, triplet included, and a rest is not tied even
  // with the toggle on.
  if (pieces.size() <= 1) {
    extras.tieToNext = toggles.tie && !rest;
    out.push_back(fieldsOf(duration, extras));
    return out;
  }
  // The pieces share the note's spelling but take their own dots and lose the triplet mark. Every
  // piece except the last is tied onward; the last follows the toggle.
  for (size_t i = 0; i < pieces.size(); ++i) {
    EventExtras piece = extras;
    piece.dots = pieces[i].dots;
    piece.tuplet = 0;
    piece.tieToNext = i + 1 < pieces.size() || toggles.tie;
    out.push_back(fieldsOf(pieces[i].duration, piece));
  }
  return out;
}

}  // namespace pentara
