// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scores with dots, triplets, ties, spellings and form marks for the export
// tests: N(key, duration).Dot().Tie() and so on, keys named as "F#4".
#include <ostream>
#include <string_view>
#include <vector>

#include "model/ScoreEventStore.h"
#include "model/ScoreFile.h"

namespace pentara {

inline void PrintTo(const Fraction& f, std::ostream* os) { *os << f.num() << '/' << f.den(); }

}  // namespace pentara

namespace pentara::test_scores {

// Key 1..36 of a note name such as "C4", "F#4" or "Bb3".
constexpr int K(std::string_view name) {
  constexpr int kPitchClass[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  int pc = kPitchClass[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#' || name[i] == 'b') {
    pc += name[i] == '#' ? 1 : -1;
    ++i;
  }
  const int octave = name[i] - '0';
  return 12 * (octave + 1) + pc - 52;
}

struct E : ScoreFields {
  explicit E(const ScoreFields& f) : ScoreFields(f) {}
  E& Dot() {
    extras.dots = 1;
    return *this;
  }
  E& Triplet() {
    extras.tuplet = 3;
    return *this;
  }
  E& Tie() {
    extras.tieToNext = true;
    return *this;
  }
  E& Spell(int alter) {
    extras.spelled = true;
    extras.alter = static_cast<int8_t>(alter);
    return *this;
  }
  E& RepeatStart() {
    extras.repeatStart = true;
    return *this;
  }
  E& RepeatEnd() {
    extras.repeatEnd = true;
    return *this;
  }
  E& Ending(int n) {
    extras.ending = static_cast<int8_t>(n);
    return *this;
  }
  E& Grace() {
    extras.grace = true;
    return *this;
  }
};

// Duration indices.
constexpr int k16 = 0, k8 = 1, k4 = 2, k2 = 3, k1 = 4;

inline E N(int key, int duration) { return E(NoteFields(key, duration)); }
inline E N(std::string_view name, int duration) { return N(K(name), duration); }
inline E R(int duration) { return E(RestFields(duration)); }

inline ScoreProperties Props(int beats, int beatUnit, int keyFifths = 0, Fraction pickup = {}) {
  ScoreProperties p;
  p.metre = {beats, beatUnit};
  p.keyFifths = keyFifths;
  p.pickup = pickup;
  return p;
}

inline void FillNotated(ScoreEventStore& store, const std::vector<E>& events, const ScoreProperties& properties) {
  store.ClearEvents();
  for (const E& e : events) EXPECT_TRUE(store.AppendFields(e));
  store.Properties = properties;
}

}  // namespace pentara::test_scores
