// SPDX-License-Identifier: GPL-3.0-or-later
// "Partitura ▸ Ripetizione" on the document: each mark one undo step on the
// bars of the selection, and a deletion that moves a repeat sign undone whole.
#include <gtest/gtest.h>

#include <string>

#include "app/FormCommands.h"
#include "app/ScoreDocument.h"
#include "edit/EventList.h"
#include "edit/ScoreEditCommand.h"
#include "support/FakePlatform.h"

namespace pentara {
namespace {

struct Desk {
  ScoreDocument document;
  testing::FakePlatform platform;
  FormCommands form{document, platform};

  // Two bars of 4/4 in quarters.
  Desk() {
    ScoreProperties p = document.Properties();
    p.metre = {4, 4};
    document.SetProperties(p);
    for (int i = 0; i < 8; ++i)
      EXPECT_TRUE(document.Push(InsertEventCommand(document.Context(), i + 1, NoteFields(10 + i, 2))));
  }
  std::string Form() const {
    std::string s;
    for (const ScoreFields& f : EventsOf(document.Store())) {
      if (f.extras.repeatStart) s += '|';
      s += f.extras.ending ? static_cast<char>('0' + f.extras.ending) : '-';
      if (f.extras.repeatEnd) s += ':';
    }
    return s;
  }
};

TEST(FormCommands, EachMarkIsOneUndoStepOnTheSelectedBars) {
  Desk d;
  const int steps = d.document.UndoStack().count();
  d.form.ToggleRepeatStart();  // nothing selected: nothing changes
  EXPECT_EQ(d.document.UndoStack().count(), steps);

  d.document.Selection().Select(6, 8);  // inside the second bar
  d.form.ToggleRepeatStart();
  d.form.ToggleRepeatEnd();
  d.form.ToggleEnding(2);
  EXPECT_EQ(d.Form(), "----|2222:");
  EXPECT_EQ(d.document.UndoStack().count(), steps + 3);
  d.document.Selection().SelectRange(1, 2, 8);
  d.form.ToggleEnding(1);
  EXPECT_EQ(d.Form(), "1111|2222:");
  // The passage stays selected for the next mark.
  EXPECT_EQ(d.document.Selection().First(), 1);
  EXPECT_EQ(d.document.Selection().Last(), 2);
  d.document.Undo();
  d.document.Undo();
  EXPECT_EQ(d.Form(), "----|----:");

  // Deleting the bar's last event moves its end-repeat onto the one before, in
  // one step that undo takes back whole.
  EXPECT_TRUE(d.document.Push(DeleteEventCommand(d.document.Context(), 8)));
  EXPECT_EQ(d.Form(), "----|---:");
  d.document.Undo();
  EXPECT_EQ(d.Form(), "----|----:");
  EXPECT_TRUE(d.platform.notices.empty());
}

}  // namespace
}  // namespace pentara
