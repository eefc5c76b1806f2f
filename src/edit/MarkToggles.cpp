// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/MarkToggles.h"

#include <algorithm>

#include "edit/EntryFields.h"
#include "edit/RangeSplice.h"
#include "model/MusicTables.h"

namespace pentara {

namespace {

// Builds the splices that put marks on events or take them off, working on a copy so that the
// caller's list stays unchanged. The usual path is a range check, SliceRange, an edit of the copy
// and ReplaceRange, which gives an empty splice when the copy ends up equal; a grace note is a
// pure insertion instead. Event numbers start at 1 and 0 means none, hence the index - 1 at each
// access. A lyric change also reaches the next syllable, whose stored place in the word depends on
// this one.
bool InRange(const EventList& events, int first, int last) {
  return first >= 1 && last >= first && last <= static_cast<int>(events.size());
}

int NextNote(const EventList& events, int index) { return NextNoteAfter(events, index); }

bool IsNoteAt(const EventList& events, int index) {
  return InRange(events, index, index) && !IsRestFields(events[static_cast<size_t>(index - 1)]);
}

// The nearest event before `index` with a syllable, or 0.
int SyllableBefore(const EventList& events, int index) {
  // An index past the end is pulled back to size + 1, so the scan starts no later than the last
  // event.
  for (int i = std::min(index, static_cast<int>(events.size()) + 1) - 1; i >= 1; --i)
    if (!events[static_cast<size_t>(i - 1)].extras.lyric.empty()) return i;
  return 0;
}

int SyllableAfter(const EventList& events, int index) {
  for (int i = index + 1; i <= static_cast<int>(events.size()); ++i)
    if (!events[static_cast<size_t>(i - 1)].extras.lyric.empty()) return i;
  return 0;
}

bool GoesOn(Syllabic s) { return s == Syllabic::kBegin || s == Syllabic::kMiddle; }

// A syllable's place in its word from whether the word runs on from the
// syllable before and whether it goes on after this one.
Syllabic PlaceInWord(bool continued, bool goesOn) {
  if (continued) return goesOn ? Syllabic::kMiddle : Syllabic::kEnd;
  return goesOn ? Syllabic::kBegin : Syllabic::kSingle;
}

}  // namespace

int NextNoteAfter(const EventList& events, int index) {
  for (int i = std::max(index, 0) + 1; i <= static_cast<int>(events.size()); ++i)
    if (!IsRestFields(events[static_cast<size_t>(i - 1)])) return i;
  return 0;
}

EventSplice ToggleArticulation(const EventList& events, int first, int last, uint8_t flag) {
  if (!InRange(events, first, last)) return {};
  EventList part = SliceRange(events, first, last);
  const auto takes = [flag](const ScoreFields& f) { return flag == kFermata || !IsRestFields(f); };
  // In a passage of rests only, a flag other than the fermata counts as set everywhere, but no
  // event takes it; the copy stays equal and the splice comes out empty.
  const bool all = std::all_of(part.begin(), part.end(),
                               [&](const ScoreFields& f) { return !takes(f) || (f.extras.articulations & flag) != 0; });
  for (ScoreFields& f : part) {
    if (!takes(f)) continue;
    if (all) {
      f.extras.articulations = static_cast<uint8_t>(f.extras.articulations & ~flag);
    } else {
      f.extras.articulations = static_cast<uint8_t>(f.extras.articulations | flag);
    }
  }
  return ReplaceRange(events, first, last, std::move(part));
}

EventSplice ToggleSlur(const EventList& events, int first, int last) {
  if (!InRange(events, first, last)) return {};
  while (first < last && IsRestFields(events[static_cast<size_t>(first - 1)])) ++first;
  while (last > first && IsRestFields(events[static_cast<size_t>(last - 1)])) --last;
  // After the loops a single event is left when the passage held one note or only rests. A note
  // reaches for the next note, with 0 when there is none; a rest is refused by the check below.
  if (first == last) last = NextNote(events, first);
  if (last == 0 || IsRestFields(events[static_cast<size_t>(first - 1)])) return {};
  EventList part = SliceRange(events, first, last);
  const bool there = part.front().extras.slurStart && part.back().extras.slurEnd;
  part.front().extras.slurStart = !there;
  part.back().extras.slurEnd = !there;
  return ReplaceRange(events, first, last, std::move(part));
}

EventSplice ToggleDynamic(const EventList& events, int first, Dynamic dynamic) {
  if (!InRange(events, first, first)) return {};
  EventList part = SliceRange(events, first, first);
  // A reference into part, so that assigning to it changes the copy handed to ReplaceRange.
  Dynamic& d = part.front().extras.dynamic;
  d = d == dynamic ? Dynamic::kNone : dynamic;
  return ReplaceRange(events, first, first, std::move(part));
}

EventSplice ToggleHairpin(const EventList& events, int first, int last, Hairpin kind) {
  if (!InRange(events, first, last)) return {};
  if (first == last) last = first + 1;
  if (last > static_cast<int>(events.size())) return {};
  EventList part = SliceRange(events, first, last);
  const bool there = part.front().extras.hairpin == kind;
  part.front().extras.hairpin = there ? Hairpin::kNone : kind;
  // The last event changes in two cases only: its end mark goes when the hairpin is taken off, and
  // one is put in where it has no mark. A hairpin beginning on that event is left as it is.
  Hairpin& end = part.back().extras.hairpin;
  if (there && end == Hairpin::kEnd) end = Hairpin::kNone;
  if (!there && end == Hairpin::kNone) end = Hairpin::kEnd;
  return ReplaceRange(events, first, last, std::move(part));
}

EventSplice InsertGraceNote(const EventList& events, int before, int key, int keyFifths) {
  // Here size + 1 is allowed, since nothing is replaced: the grace note then goes after the last
  // event.
  if (before < 1 || before > static_cast<int>(events.size()) + 1 || !IsValidKey(key)) return {};
  ScoreFields grace = NoteFields(key, 1);  // drawn as a small eighth
  grace.extras.grace = true;
  SpellByKey(grace.extras, key, keyFifths);
  EventSplice splice;
  splice.at = before;
  splice.inserted.push_back(grace);
  return splice;
}

EventSplice SetChordText(const EventList& events, int index, const std::string& text) {
  if (!IsNoteAt(events, index)) return {};
  EventList part = SliceRange(events, index, index);
  part.front().extras.chord = text;
  return ReplaceRange(events, index, index, std::move(part));
}

EventSplice SetLyricSyllable(const EventList& events, int index, const std::string& text, SyllableEnd end) {
  if (!IsNoteAt(events, index)) return {};
  const int before = SyllableBefore(events, index);
  const bool continued = before != 0 && GoesOn(events[static_cast<size_t>(before - 1)].extras.syllabic);
  // The syllable after this one runs on from it only when this one is hyphenated.
  const int after = SyllableAfter(events, index);
  // The slice reaches to the next syllable, which is then part.back(), so that both changes fall
  // in one undo step. The events between are carried along unchanged.
  EventList part = SliceRange(events, index, after != 0 ? after : index);
  EventExtras& x = part.front().extras;
  x.lyric = text;
  x.lyricExtend = !text.empty() && end == SyllableEnd::kExtend;
  // After a syllable stored as begin, one typed with a hyphen becomes middle, and one typed
  // without it becomes end.
  x.syllabic = text.empty() ? Syllabic::kSingle : PlaceInWord(continued, end == SyllableEnd::kHyphen);
  if (after != 0) {
    // With the text removed, the next syllable joins on to what came before, as if this one had
    // never stood between. Its own link onwards is kept: after a hyphen, a single becomes end and
    // a begin becomes middle.
    const bool runsOn = text.empty() ? continued : end == SyllableEnd::kHyphen;
    EventExtras& next = part.back().extras;
    next.syllabic = PlaceInWord(runsOn, GoesOn(next.syllabic));
  }
  return ReplaceRange(events, index, after != 0 ? after : index, std::move(part));
}

}  // namespace pentara
