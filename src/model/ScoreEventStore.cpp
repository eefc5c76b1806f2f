// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ScoreEventStore.h"

namespace pentara {

bool ScoreEventStore::AppendEvent(int16_t key, int16_t duration, int16_t sharp, int16_t offset, int16_t sharpOffset,
                                  int16_t glyph) {
  if (IsFull()) return false;
  // Counting up first puts the first event in entry 1 and the 5000th in entry 5000, the last one
  // allocated.
  ++count_;
  ScoreEvent& e = events_[static_cast<std::size_t>(count_)];
  e.EventKey = key;
  e.EventDuration = duration;
  e.EventSharp = sharp;
  e.EventOffset = offset;
  e.EventSharpOffset = sharpOffset;
  e.EventGlyph = glyph;
  // Entries are reused after a removal or a clear, so without this reset a new event would inherit
  // the old one's dots or ties.
  e.Extras = EventExtras{};
  return true;
}

bool ScoreEventStore::AppendFields(const ScoreFields& f) {
  if (!AppendEvent(f[0], f[1], f[2], f[3], f[4], f[5])) return false;
  events_[static_cast<std::size_t>(count_)].Extras = f.extras;
  return true;
}

bool ScoreEventStore::AppendNoteEvent(const EntryState& s) {
  return AppendEvent(s.KeyNumber, s.SelectedDuration, s.CurrentSharp, s.CurrentNoteOffset, s.CurrentSharpOffset,
                     s.CurrentGlyph);
}

bool ScoreEventStore::AppendRestEvent(const EntryState& s) {
  return AppendEvent(0, s.SelectedRestDuration, 0, s.CurrentRestOffset, 0, s.RestSelectorIndex);
}

// The entry's contents stay in the table. While events remain, Modified is left as it was.
void ScoreEventStore::RemoveLastEvent() {
  if (count_ > 0) --count_;
  if (count_ == 0) Modified = 0;
}

}  // namespace pentara
