// SPDX-License-Identifier: GPL-3.0-or-later
// The General MIDI programs by name: one for each of the 128, counted from 0.
#include <gtest/gtest.h>

#include <QSet>

#include "app/InstrumentNames.h"

namespace pentara {
namespace {

TEST(InstrumentNames, NameEachOfThe128ProgramsInTheirOrder) {
  QSet<QString> names;
  for (int p = 0; p < kProgramCount; ++p) {
    EXPECT_FALSE(InstrumentName(p).isEmpty()) << p;
    names.insert(InstrumentName(p));
  }
  EXPECT_EQ(names.size(), kProgramCount);
  // The first and last of some families: an entry missing or out of place moves them.
  const struct {
    int program;
    const char* name;
  } cases[] = {{0, "Pianoforte a coda"},
               {6, "Clavicembalo"},
               {19, "Organo da chiesa"},
               {24, "Chitarra classica"},
               {40, "Violino"},
               {42, "Violoncello"},
               {56, "Tromba"},
               {71, "Clarinetto"},
               {73, "Flauto"},
               {105, "Banjo"},
               {127, "Sparo"}};
  for (const auto& c : cases) EXPECT_EQ(InstrumentName(c.program), QString::fromUtf8(c.name)) << c.program;
  EXPECT_TRUE(InstrumentName(-1).isEmpty());
  EXPECT_TRUE(InstrumentName(kProgramCount).isEmpty());
}

}  // namespace
}  // namespace pentara
