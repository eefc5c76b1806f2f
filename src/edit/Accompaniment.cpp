// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/Accompaniment.h"

#include <algorithm>
#include <optional>

#include "edit/ChordSymbol.h"

namespace pentara {

namespace {

constexpr int kChordOctave = 48;  // C3: the root lies in C3..B3
constexpr int kBassOctave = 36;   // C2: the bass in C2..B2

std::optional<ChordSymbol> SymbolAt(const EventSequence& events, int event) {
  if (event < 0 || static_cast<size_t>(event) >= events.size()) return std::nullopt;
  const EventExtras* x = events[static_cast<size_t>(event)].extras;
  if (!x || x->chord.empty()) return std::nullopt;
  Result<ChordSymbol> symbol = ParseChordSymbol(x->chord);
  if (!symbol) return std::nullopt;
  return symbol.value();
}

std::vector<int> ChordNotes(const ChordSymbol& symbol) {
  std::vector<int> notes{kBassOctave + symbol.BassPitchClass()};
  const int root = kChordOctave + symbol.RootPitchClass();
  for (const int interval : symbol.Intervals()) notes.push_back(root + interval);
  return notes;
}

}  // namespace

int AccompanimentVelocity(int melodyVelocity) { return std::clamp(melodyVelocity * 3 / 4, 1, 127); }

void AddAccompaniment(PlaybackPlan& plan, const EventSequence& events) {
  const std::vector<PlaybackItem>& pass = plan.Pass();
  std::vector<AccompanimentNote> notes;
  if (pass.empty()) {
    plan.SetAccompaniment({});
    return;
  }
  const int64_t passEnd = plan.CountInUs() + plan.PassUs();
  // The chord that sounds, and where its notes begin in `notes`.
  size_t open = 0;
  bool sounding = false;
  const auto close = [&](int64_t at) {
    for (size_t n = open; sounding && n < notes.size(); ++n) notes[n].soundUs = at - notes[n].startUs;
    sounding = false;
  };
  for (size_t i = 0; i < pass.size(); ++i) {
    const PlaybackItem& item = pass[i];
    std::optional<ChordSymbol> symbol = SymbolAt(events, item.event);
    if (i == 0 && !symbol) {
      // The symbol in force where the passage begins.
      for (int e = item.event - 1; e >= 0 && !symbol; --e) {
        const EventExtras* x = events[static_cast<size_t>(e)].extras;
        if (x && !x->chord.empty()) symbol = SymbolAt(events, e);
      }
    }
    const EventExtras* x = item.event >= 0 ? events[static_cast<size_t>(item.event)].extras : nullptr;
    if (!symbol && !(x && !x->chord.empty())) continue;  // no symbol here: the chord goes on
    close(item.startUs);
    if (!symbol) continue;  // a symbol that cannot be read ends the chord before it
    const int velocity =
        AccompanimentVelocity(item.kind == PlaybackItem::Kind::kNote ? item.velocity : kDefaultVelocity);
    open = notes.size();
    for (const int note : ChordNotes(*symbol)) notes.push_back({i, item.startUs, 0, note, velocity});
    sounding = true;
  }
  close(passEnd);
  std::erase_if(notes, [](const AccompanimentNote& n) { return n.soundUs <= 0; });
  plan.SetAccompaniment(std::move(notes));
}

}  // namespace pentara
