// SPDX-License-Identifier: GPL-3.0-or-later
// Keys on a selected passage: "." dots or undots the whole passage, and an undo
// brings back the selection that stood before the undone change.
#include <gtest/gtest.h>

#include "edit/KeyboardMap.h"
#include "support/EditorFixture.h"

namespace pentara::testing {
namespace {

class PassageKeys : public EditorTest {
 protected:
  void Key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    editor->Edits().HandleKey(MapKey(qtKey, modifiers));
  }
  std::vector<int> Dots() const {
    std::vector<int> dots;
    for (int i = 1; i <= editor->Store().EventCount(); ++i) dots.push_back(editor->Store()[i].Extras.dots);
    return dots;
  }
  // Events 2..3 of four.
  void SelectMiddle() {
    Key(Qt::Key_Home);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right, Qt::ShiftModifier);
  }
};

TEST_F(PassageKeys, TheDotKeyDotsAWholePassageAndThenUndotsIt) {
  EnterKeys({8, 10, 12, 13});
  SelectMiddle();
  ASSERT_EQ(editor->Edits().Selection().Count(), 2);
  Key(Qt::Key_Period);
  EXPECT_EQ(Dots(), (std::vector<int>{0, 1, 1, 0}));
  EXPECT_EQ(editor->Edits().Selection().Count(), 2) << "the passage stays selected";
  Key(Qt::Key_Period);
  EXPECT_EQ(Dots(), (std::vector<int>{0, 0, 0, 0}));
  // A passage partly dotted is dotted throughout first.
  Key(Qt::Key_Home);
  Key(Qt::Key_Period);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  Key(Qt::Key_Right, Qt::ShiftModifier);
  ASSERT_EQ(editor->Edits().Selection().Count(), 3);
  Key(Qt::Key_Period);
  EXPECT_EQ(Dots(), (std::vector<int>{1, 1, 1, 0}));
  // One note selected: that note alone, as before.
  Key(Qt::Key_End);
  Key(Qt::Key_Period);
  EXPECT_EQ(Dots(), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(PassageKeys, UndoBringsBackTheSelectionOfBeforeTheChange) {
  EnterKeys({8, 10, 12, 13});
  SelectMiddle();
  Key(Qt::Key_Up);  // the passage a semitone up
  Key(Qt::Key_End);
  Key(Qt::Key_Delete);  // the last note goes, from a selection of one
  ASSERT_EQ(editor->Store().EventCount(), 3);
  editor->Edits().Undo();
  EXPECT_EQ(editor->Store().EventCount(), 4);
  EXPECT_EQ(editor->Edits().Selection().First(), 4);
  EXPECT_EQ(editor->Edits().Selection().Count(), 1);
  Key(Qt::Key_Escape);
  editor->Edits().Undo();  // the semitone: the passage 2..3 is selected again
  EXPECT_EQ(editor->Store()[2].EventKey, 10);
  EXPECT_EQ(editor->Edits().Selection().First(), 2);
  EXPECT_EQ(editor->Edits().Selection().Last(), 3);
}

}  // namespace
}  // namespace pentara::testing
