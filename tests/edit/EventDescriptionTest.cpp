// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "edit/EventDescription.h"

namespace pentara {
namespace {

// The phrase is built in a fixed order: name, value, dot or triplet, then tie and bar, each after
// a comma. Key 0 gives a rest.
TEST(EventDescription, NamesNotesAndRestsAsMusiciansSayThem) {
  EventExtras none;
  EventExtras dotted;
  dotted.dots = 1;
  EventExtras flat;
  // With the flat stored, key 18 is read as Si bemolle; key 2 has no spelling and is read as a
  // sharp.
  flat.spelled = true;
  flat.alter = -1;
  flat.tieToNext = true;
  EventExtras triplet;
  triplet.tuplet = 3;
  struct Case {
    int key, duration;
    // A reference, so the extras above must outlive the table.
    const EventExtras& extras;
    // 0 leaves the bar out of the phrase.
    int bar;
    const char* spoken;
  };
  const Case cases[] = {
      {8, 2, none, 0, "Do4 semiminima"},
      {0, 1, none, 0, "Pausa di croma"},
      {1, 4, dotted, 0, "Fa3 semibreve puntata"},
      {2, 1, none, 0, "Fa diesis 3 croma"},  // unspelled black key: a sharp
      {18, 2, flat, 0, "Si bemolle 4 semiminima, legata"},
      {36, 1, triplet, 3, "Mi6 croma di terzina, battuta 3"},
      {0, 0, dotted, 12, "Pausa di semicroma puntata, battuta 12"},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeEvent(c.key, c.duration, c.extras, c.bar).toStdString(), c.spoken);
}

}  // namespace
}  // namespace pentara
