// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "edit/ChordSymbol.h"

namespace pentara {
namespace {

// Each accepted spelling is parsed, checked for its normalized text, root, bass and intervals, and
// then its own text is parsed again, which must give an equal chord. Several spellings may share
// one written form: Em7b5 comes back with the ø sign, C+ as Caug, and outer spaces are dropped.
TEST(ChordSymbol, ReadsEveryKindWithRootAndBass) {
  struct Case {
    const char* typed;
    const char* written;
    // Semitones above C, wrapped to 0..11, so Cb is 11 and E#6 has root 5.
    int root;  // pitch class
    int bass;
    // Semitones above the root, not the bass: F#m7/C# has bass 1 but still 0, 3, 7, 10. The ninth
    // stays above the octave, 14 rather than 2.
    std::vector<int> intervals;
  };
  const Case cases[] = {
      {"C", "C", 0, 0, {0, 4, 7}},
      {" Am ", "Am", 9, 9, {0, 3, 7}},
      {"G7", "G7", 7, 7, {0, 4, 7, 10}},
      {"Fmaj7", "Fmaj7", 5, 5, {0, 4, 7, 11}},
      {"F#m7/C#", "F#m7/C#", 6, 1, {0, 3, 7, 10}},
      {"Bbdim", "Bbdim", 10, 10, {0, 3, 6}},
      {"B\xE2\x99\xAD\xC3\xB8", "Bb\xC3\xB8", 10, 10, {0, 3, 6, 10}},  // B♭ø
      {"Em7b5", "E\xC3\xB8", 4, 4, {0, 3, 6, 10}},
      {"C+", "Caug", 0, 0, {0, 4, 8}},
      {"Dsus2", "Dsus2", 2, 2, {0, 2, 7}},
      {"Dsus4", "Dsus4", 2, 2, {0, 5, 7}},
      {"E\xE2\x99\xAF"
       "6",
       "E#6",
       5,
       5,
       {0, 4, 7, 9}},  // E♯6
      {"A9/G", "A9/G", 9, 7, {0, 4, 7, 10, 14}},
      {"Cb", "Cb", 11, 11, {0, 4, 7}},
  };
  for (const Case& c : cases) {
    const Result<ChordSymbol> chord = ParseChordSymbol(c.typed);
    // Stops the test here, since the lines below read the value.
    ASSERT_TRUE(chord.ok()) << c.typed << ": " << chord.reason().toStdString();
    EXPECT_EQ(chord.value().Text(), c.written) << c.typed;
    EXPECT_EQ(chord.value().RootPitchClass(), c.root) << c.typed;
    EXPECT_EQ(chord.value().BassPitchClass(), c.bass) << c.typed;
    EXPECT_EQ(chord.value().Intervals(), c.intervals) << c.typed;
    // What the editor writes reads back as the same chord.
    EXPECT_EQ(ParseChordSymbol(chord.value().Text()).value(), chord.value()) << c.typed;
  }
}

// The code names the part that failed: root, kind or bass. A lowercase root is refused, and so is
// text left after a valid kind, as in "Am7 x".
TEST(ChordSymbol, RefusesWithTheReason) {
  struct Case {
    const char* typed;
    int code;
  };
  const Case cases[] = {
      {"", kChordNoRoot},          {"h7", kChordNoRoot},       {"cm", kChordNoRoot},
      {"Cmaj", kChordUnknownKind}, {"C13", kChordUnknownKind}, {"Am7 x", kChordUnknownKind},
      {"C/", kChordBadBass},       {"C/H", kChordBadBass},     {"C/Ebb", kChordBadBass},
  };
  for (const Case& c : cases) {
    const Result<ChordSymbol> chord = ParseChordSymbol(c.typed);
    EXPECT_FALSE(chord.ok()) << c.typed;
    EXPECT_EQ(chord.code(), c.code) << c.typed;
    EXPECT_FALSE(chord.reason().isEmpty()) << c.typed;
  }
}

}  // namespace
}  // namespace pentara
