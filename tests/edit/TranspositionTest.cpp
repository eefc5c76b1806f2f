// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "edit/Transposition.h"
#include "model/ScoreFile.h"
#include "model/Spelling.h"

namespace pentara {
namespace {

constexpr int kQuarter = 2;

ScoreFields Note(int key, int alter = 99) {
  ScoreFields f = NoteFields(key, kQuarter);
  if (alter != 99) {
    f.extras.spelled = true;
    f.extras.alter = static_cast<int8_t>(alter);
  }
  return f;
}

std::string Written(const ScoreFields& f) {
  const Pitch p = SpelledPitch(f[0], f.extras);
  std::string s(1, p.StepLetter());
  if (p.alter > 0) s += '#';
  if (p.alter < 0) s += 'b';
  return s + std::to_string(p.octave);
}

TEST(Transposition, MovesSoundAndSpellingByTheInterval) {
  struct Case {
    ScoreFields note;
    Interval interval;
    bool down;
    const char* written;
    bool moved;
  };
  // Keys: 1 F3, 8 C4, 10 D4, 14 F#4, 18 A#4, 36 E6.
  const Case cases[] = {
      {Note(14), {1, 2}, false, "G#4", false},     // F#4 up a major second
      {Note(18, -1), {1, 2}, false, "C5", false},  // B flat up a major second
      {Note(8), {4, 7}, false, "G4", false},       // C4 up a fifth
      {Note(8), {2, 3}, false, "Eb4", false},      // C4 up a minor third: E flat, not D sharp
      {Note(10), {7, 12}, true, "D4", true},       // D4 down an octave is below F3: back up, unchanged
      {Note(36), {1, 2}, false, "F#5", true},      // E6 up a second leaves the keyboard: an octave lower
      {Note(1), {1, 1}, true, "E4", true},         // F3 down a minor second: E3 is below, so E4
  };
  for (const Case& c : cases) {
    std::vector<ScoreFields> events = {c.note, ScoreFields(RestFields(kQuarter))};
    const TransposeOutcome outcome = Transpose(events, c.interval, c.down);
    EXPECT_EQ(Written(events[0]), c.written);
    EXPECT_EQ(outcome.movedByOctave, c.moved ? 1 : 0) << c.written;
    EXPECT_EQ(events[1], ScoreFields(RestFields(kQuarter))) << "rests stay";
    // The six numbers are those of entering the new key.
    ScoreFields expected = NoteFields(events[0][0], kQuarter);
    expected.extras = events[0].extras;
    EXPECT_EQ(events[0], expected) << c.written;
  }
}

TEST(Transposition, UpAndDownAgainRestoresAndUnspelledStaysUnspelled) {
  std::vector<ScoreFields> events = {Note(14), Note(18, -1), Note(9), Note(12)};
  const std::vector<ScoreFields> before = events;
  Transpose(events, {4, 7}, false);
  Transpose(events, {4, 7}, true);
  EXPECT_EQ(events, before);
  // A sharp that stays a sharp keeps a file without spelling free of extras.
  std::vector<ScoreFields> plain = {Note(9)};  // C#4
  Transpose(plain, {1, 2}, false);             // D#4
  EXPECT_TRUE(plain[0].extras.IsDefault());
}

}  // namespace
}  // namespace pentara
