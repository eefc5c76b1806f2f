// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a note or rest carries beyond the six numbers every score line has:
// rhythm (dot, triplet, tie), spelling, the form marks of its bar and the marks
// of expression around it. A default EventExtras is an event as the six numbers
// alone describe it, and the score file writes nothing more for it.
#include <cstdint>
#include <string>
#include <string_view>

namespace pentara {

// Articulation flags (EventExtras::articulations).
enum Articulation : uint8_t {
  kStaccato = 1,
  kAccent = 2,
  kTenuto = 4,
  kFermata = 8,
};

// Dynamic marks, softest first (EventExtras::dynamic); 0 is none.
enum class Dynamic : int8_t { kNone = 0, kPP, kP, kMP, kMF, kF, kFF };

// The letters of a dynamic mark ("pp" .. "ff"); "" for none.
constexpr std::string_view DynamicText(Dynamic d) {
  constexpr std::string_view kNames[] = {"", "pp", "p", "mp", "mf", "f", "ff"};
  const int i = static_cast<int>(d);
  return i >= 0 && i < 7 ? kNames[i] : std::string_view();
}

// A hairpin that begins at the event, or the end of the one that runs (EventExtras::hairpin).
enum class Hairpin : int8_t { kNone = 0, kCrescendo, kDiminuendo, kEnd };

// Where a lyric syllable stands in its word (EventExtras::syllabic).
enum class Syllabic : int8_t { kSingle = 0, kBegin, kMiddle, kEnd };

struct EventExtras {
  // Rhythm.
  int8_t dots = 0;         // 0 or 1: a dotted value lasts 1.5 times its value
  int8_t tuplet = 0;       // 0, or 3 for a member of a triplet (three in the time of two)
  bool tieToNext = false;  // tied to the next event, a note of the same pitch
  // Spelling of a note: the alteration it is written with (-1 flat, 0 natural,
  // +1 sharp). Unless `spelled`, a black key is a sharp and a white key natural.
  bool spelled = false;
  int8_t alter = 0;
  // Form: marks of the bar this event begins or ends, and the ending it lies in.
  bool repeatStart = false;  // a start-repeat sign before this event
  bool repeatEnd = false;    // an end-repeat sign after this event
  int8_t ending = 0;         // 0, or 1 / 2 for a first or second ending
  // Expression.
  bool slurStart = false;
  bool slurEnd = false;
  uint8_t articulations = 0;  // Articulation flags
  Dynamic dynamic = Dynamic::kNone;
  Hairpin hairpin = Hairpin::kNone;
  bool grace = false;  // an acciaccatura before the next note; takes no time in the bar
  std::string chord;   // chord symbol above the note, UTF-8 ("F#m7/C#")
  std::string lyric;   // lyric syllable under the note, UTF-8
  Syllabic syllabic = Syllabic::kSingle;
  bool lyricExtend = false;  // an extender line from this syllable over the following notes

  bool operator==(const EventExtras&) const = default;
  bool IsDefault() const { return *this == EventExtras{}; }
};

}  // namespace pentara
