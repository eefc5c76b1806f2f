// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/PlayOrder.h"
#include "model/ScoreFile.h"

namespace pentara {
namespace {

// One quarter per letter of `form`: "|" before a letter is a start repeat, ":"
// after one an end repeat, "1"/"2" before a letter puts it in that ending.
std::vector<ScoreFields> Tune(const std::string& form) {
  std::vector<ScoreFields> events;
  EventExtras pending;
  for (const char c : form) {
    if (c == '|') {
      pending.repeatStart = true;
    } else if (c == '1' || c == '2') {
      pending.ending = static_cast<int8_t>(c - '0');
    } else if (c == ':') {
      events.back().extras.repeatEnd = true;
    } else {
      events.push_back(NoteFields(8, 2));
      events.back().extras = pending;
      pending = EventExtras{};
    }
  }
  return events;
}

TEST(PlayOrder, FollowsRepeatsAndEndings) {
  struct Case {
    const char* form;
    int from;
    std::vector<int> order;
  };
  const Case cases[] = {
      {"abc", 0, {0, 1, 2}},
      {"a|bc:d", 0, {0, 1, 2, 1, 2, 3}},
      // No start: from the beginning.
      {"ab:c", 0, {0, 1, 0, 1, 2}},
      // Two endings: a b [1 c :| [2 d, then on.
      {"|ab1c:2de", 0, {0, 1, 2, 0, 1, 3, 4}},
      // A two-part tune, each half repeated with its own endings.
      {"|a1b:2c|d1e:2f", 0, {0, 1, 0, 2, 3, 4, 3, 5}},
      // Two repeats in a row without start signs: the second goes back to the end of the first.
      {"ab:cd:", 0, {0, 1, 0, 1, 2, 3, 2, 3}},
      // From inside a repeated section: the rest of it, then the form from there.
      {"a|bcd:e", 2, {2, 3, 1, 2, 3, 4}},
      {"|ab1c:2de", 3, {3, 4}},
      {"abc", 5, {}},
  };
  for (const Case& c : cases) {
    const std::vector<ScoreFields> tune = Tune(c.form);
    EXPECT_EQ(PlayOrder(EventSequence(tune), c.from), c.order) << c.form << " from " << c.from;
  }
}

}  // namespace
}  // namespace pentara
