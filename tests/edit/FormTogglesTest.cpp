// SPDX-License-Identifier: GPL-3.0-or-later
// The form's marks on the bars of a passage, and what deletion does with them:
// a sign whose bar keeps other events stays with the bar, a bar deleted whole
// takes its signs and its ending with it.
#include <gtest/gtest.h>

#include <string>

#include "edit/FormMarksOnDeletion.h"
#include "edit/FormToggles.h"
#include "model/ScoreFile.h"

namespace pentara {
namespace {

// 2/4 with a quarter pickup: bar 0 = event 1, bar 1 = 2..3, bar 2 = 4..5 (an
// eighth pair and a quarter: 4, 5, 6), bar 3 = 7..8.
ScoreProperties TwoFour() {
  ScoreProperties p;
  p.metre = {2, 4};
  p.pickup = Fraction(1, 4);
  return p;
}

EventList Tune() {
  return {NoteFields(8, 2),  NoteFields(10, 2), NoteFields(12, 2), NoteFields(13, 1),
          NoteFields(15, 1), NoteFields(17, 2), RestFields(2),     NoteFields(20, 2)};
}

EventList Applied(EventList events, const EventSplice& splice) {
  const auto at = events.begin() + (splice.at - 1);
  events.erase(at, at + static_cast<long>(splice.removed.size()));
  events.insert(events.begin() + (splice.at - 1), splice.inserted.begin(), splice.inserted.end());
  return events;
}

// The form as text: "|" before an event with a start-repeat, ":" after one with
// an end-repeat, the ending number (or "-") for every event.
std::string Form(const EventList& events) {
  std::string s;
  for (const ScoreFields& f : events) {
    if (f.extras.repeatStart) s += '|';
    s += f.extras.ending ? static_cast<char>('0' + f.extras.ending) : '-';
    if (f.extras.repeatEnd) s += ':';
  }
  return s;
}

TEST(FormToggles, MarksGoOnTheBarsOfThePassageAndComeOffAgain) {
  const EventList tune = Tune();
  const ScoreProperties p = TwoFour();
  // One event inside bar 2 stands for the whole bar.
  EXPECT_EQ(BarsOfPassage(tune, p, 5, 5).first, 4);
  EXPECT_EQ(BarsOfPassage(tune, p, 5, 5).last, 6);
  EXPECT_EQ(BarsOfPassage(tune, p, 3, 7).first, 2);
  EXPECT_EQ(BarsOfPassage(tune, p, 3, 7).last, 8);
  EXPECT_EQ(BarsOfPassage(tune, p, 1, 1).last, 1);  // the pickup bar

  const EventList start = Applied(tune, ToggleRepeatStart(tune, p, 3, 5));
  EXPECT_EQ(Form(start), "-|-------");
  const EventList end = Applied(start, ToggleRepeatEnd(start, p, 3, 5));
  EXPECT_EQ(Form(end), "-|-----:--");
  const EventList first = Applied(end, ToggleEnding(end, p, 5, 5, 1));
  EXPECT_EQ(Form(first), "-|--111:--");
  // The other ending over some of the same events takes them over.
  const EventList second = Applied(first, ToggleEnding(first, p, 4, 8, 2));
  EXPECT_EQ(Form(second), "-|--222:22");
  // Each toggles: the same change again takes its mark off.
  EXPECT_EQ(Form(Applied(second, ToggleEnding(second, p, 7, 8, 2))), "-|--222:--");
  EXPECT_EQ(Form(Applied(end, ToggleRepeatEnd(end, p, 6, 6))), "-|-------");
  EXPECT_EQ(Applied(start, ToggleRepeatStart(start, p, 2, 2)), tune);

  // Without a metre the passage itself is the bar.
  EXPECT_EQ(Form(Applied(tune, ToggleEnding(tune, ScoreProperties{}, 2, 3, 1))), "-11-----");
  // Nothing selected inside the score: nothing to change.
  EXPECT_TRUE(ToggleRepeatStart(tune, p, 0, 0).inserted.empty());
  EXPECT_TRUE(ToggleEnding(tune, p, 9, 9, 1).inserted.empty());
  EXPECT_TRUE(ToggleEnding(tune, p, 1, 1, 3).inserted.empty());
}

TEST(FormToggles, DeletionKeepsTheSignsOfTheBarsThatStay) {
  EventList tune = Tune();
  tune[3].extras.repeatStart = true;  // |: before bar 2
  tune[5].extras.repeatEnd = true;    // :| after bar 2
  for (int i = 3; i <= 5; ++i) tune[static_cast<size_t>(i)].extras.ending = 1;
  const ScoreProperties p = TwoFour();
  ASSERT_EQ(Form(tune), "---|111:--");
  const struct {
    int first, last;
    const char* form;
  } cases[] = {
      {4, 4, "---|11:--"},  // the bar's first event: the start moves onto the next
      {6, 6, "---|11:--"},  // its last: the end moves onto the one before
      {4, 6, "-----"},      // the whole bar: its signs and its ending go
      {3, 4, "--|11:--"},   // across a bar line: the start stays in bar 2
      {5, 8, "---|1:"},     // the rest of the score: the end stays on what is left of bar 2
      {2, 3, "-|111:--"},   // another bar: nothing moves
  };
  for (const auto& c : cases) {
    const EventSplice splice = DeletionKeepingBarMarks(tune, p, c.first, c.last);
    const EventList after = Applied(tune, splice);
    EXPECT_EQ(Form(after), c.form) << c.first << ".." << c.last;
    EXPECT_EQ(after.size(), tune.size() - static_cast<size_t>(c.last - c.first + 1));
    EXPECT_EQ(DeletionMovesBarMarks(tune, p, c.first, c.last), splice.inserted.size() > 0) << c.first;
  }
  // Without a metre the signs always move onto the neighbours.
  EXPECT_EQ(Form(Applied(tune, DeletionKeepingBarMarks(tune, ScoreProperties{}, 4, 6))), "---:|--");
}

}  // namespace
}  // namespace pentara
