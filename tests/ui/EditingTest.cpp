// SPDX-License-Identifier: GPL-3.0-or-later
// Editing through the editor without a window: typed keys, changes at the
// selection, undo and redo with the unsaved-changes state, New and Open undone,
// and a change that the page cannot take.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "edit/EventList.h"
#include "edit/KeyboardMap.h"
#include "model/MusicTables.h"
#include "support/EditorFixture.h"

namespace pentara::testing {
namespace {

// The tests press keys on a windowless editor, by way of the key map or straight through its entry
// calls, and then read back three things: the stored events, the pixels of the visible page and
// the MIDI messages that were recorded. Undo is checked by comparing page images taken before a
// change with the page after it is undone. The order of steps inside a test therefore matters,
// since each step works on the score, selection and undo stack that the steps before it left.
// Questions and file dialogs are answered from lists set on the fake platform beforehand.
struct Press {
  int key;
  Qt::KeyboardModifiers mods = Qt::NoModifier;
};

class Editing : public EditorTest {
 protected:
  void Type(std::initializer_list<Press> presses) {
    for (const Press& p : presses) editor->Edits().HandleKey(MapKey(p.key, p.mods));
  }
  // Key and duration of each event.
  std::vector<std::pair<int, int>> Events() const {
    std::vector<std::pair<int, int>> out;
    // The store counts its events from 1, so the loop includes EventCount itself. The returned
    // vector counts from 0: event 3 is Events()[2].
    for (int i = 1; i <= editor->Store().EventCount(); ++i)
      out.emplace_back(editor->Store()[i].EventKey, editor->Store()[i].EventDuration);
    return out;
  }
  // Status 0x91 is a Note On on the second MIDI channel. Taking MidiBaseNote off turns the note
  // number back into a key, so the result compares directly with the keys of Events().
  std::vector<int> NoteOns() const {
    std::vector<int> notes;
    for (const MidiMessage& m : midi.messages)
      if (m.status == 0x91) notes.push_back(m.data1 - MidiBaseNote);
    return notes;
  }
  // Clicks at a point worked out from where the event was stored, further right when a sharp
  // stands before the note and at a height that depends on the glyph. It reports nothing when the
  // click misses, so callers check Selection().Index() before they rely on it.
  void Select(int index) {
    const ScoreEvent& e = editor->Store()[index];
    editor->Edits().ClickPage(e.EventX + (e.EventSharp == 1 ? 14 : 4), e.EventLineTop + e.EventNoteOffset +
                                                                           (e.IsRest()         ? 8
                                                                            : e.EventGlyph > 4 ? 2
                                                                                               : 20));
  }
  // The deep copy keeps the pixels of this moment; later drawing on the page cannot change an
  // image that a test holds for comparison.
  QImage VisiblePage() const { return editor->Page().VisiblePage(1).copy(); }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir;
};

const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

TEST_F(Editing, TypedKeysEnterAndChangeTheEvents) {
  struct Case {
    const char* name;
    std::vector<Press> keys;
    std::vector<std::pair<int, int>> events;  // key, duration
  };
  // Digit n picks value n - 1, so 4 gives 3. A letter goes to the nearest such key from the note
  // before: after A (17), D is 22, five up, and not 10, seven down. In the Ctrl case G after C (8)
  // is 3, five down. End selects it, E goes in before it as 12, and F sharp follows as 14, still
  // before the selected 3. In the last case the note takes value 0 from the rest, not the 2 of the
  // note selector.
  const Case cases[] = {
      {"letters walk by the nearest step",
       {{Qt::Key_C}, {Qt::Key_E}, {Qt::Key_A}, {Qt::Key_D}},
       {{8, 2}, {12, 2}, {17, 2}, {22, 2}}},
      {"Shift takes the black key", {{Qt::Key_F, kShift}, {Qt::Key_G, kShift}}, {{14, 2}, {16, 2}}},
      {"no black key above E", {{Qt::Key_E, kShift}}, {}},
      {"digits choose the value", {{Qt::Key_4}, {Qt::Key_C}, {Qt::Key_1}, {Qt::Key_D}}, {{8, 3}, {10, 0}}},
      {"rests", {{Qt::Key_At, kShift}, {Qt::Key_0}, {Qt::Key_5, kShift}, {Qt::Key_R}}, {{0, 1}, {0, 4}}},
      {"Backspace deletes the last event", {{Qt::Key_C}, {Qt::Key_D}, {Qt::Key_Backspace}}, {{8, 2}}},
      {"undo and both redos",
       {{Qt::Key_C},
        {Qt::Key_D},
        {Qt::Key_Z, kCtrl},
        {Qt::Key_Z, kCtrl},
        {Qt::Key_Z, kCtrl | kShift},
        {Qt::Key_Y, kCtrl}},
       {{8, 2}, {10, 2}}},
      {"End, Up and Down at the selection",
       {{Qt::Key_C}, {Qt::Key_D}, {Qt::Key_End}, {Qt::Key_Up}, {Qt::Key_Up}, {Qt::Key_Down}},
       {{8, 2}, {11, 2}}},
      {"a letter replaces the selected note, from the note before it",
       {{Qt::Key_C}, {Qt::Key_D}, {Qt::Key_E}, {Qt::Key_Left}, {Qt::Key_B}},
       {{8, 2}, {10, 2}, {7, 2}}},
      {"Ctrl+letter inserts before the selection",
       {{Qt::Key_C}, {Qt::Key_G}, {Qt::Key_End}, {Qt::Key_E, kCtrl}, {Qt::Key_F, kCtrl | kShift}},
       {{8, 2}, {12, 2}, {14, 2}, {3, 2}}},
      {"Delete at the selection, Esc, then Delete takes the last",
       {{Qt::Key_C}, {Qt::Key_D}, {Qt::Key_E}, {Qt::Key_Home}, {Qt::Key_Delete}, {Qt::Key_Escape}, {Qt::Key_Delete}},
       {{10, 2}}},
      {"a value key changes the selected note",
       {{Qt::Key_C}, {Qt::Key_D}, {Qt::Key_Home}, {Qt::Key_5}},
       {{8, 4}, {10, 2}}},
      {"R inserts a rest before the selection",
       {{Qt::Key_C}, {Qt::Key_D}, {Qt::Key_End}, {Qt::Key_R}},
       {{8, 2}, {0, 2}, {10, 2}}},
      {"a letter on a selected rest makes it a note of its value",
       {{Qt::Key_C}, {Qt::Key_1, kShift}, {Qt::Key_0}, {Qt::Key_End}, {Qt::Key_D}},
       {{8, 2}, {10, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Refuses to save what the case before left behind. Assigning replaces the list, so an answer
    // that was not used does not pile up.
    platform.answers = {false};
    editor->NewScore();
    // Both selectors are set again because some cases change them with digits, and the expected
    // durations count on 2.
    editor->SelectNoteDuration(2);
    editor->SelectRest(2);
    // Type() takes an initializer_list, which the vector of a case cannot become, so its loop is
    // repeated here.
    for (const Press& p : c.keys) editor->Edits().HandleKey(MapKey(p.key, p.mods));
    EXPECT_EQ(Events(), c.events);
  }
}

TEST_F(Editing, ChangesAtTheSelectionSoundOnceAndUndoRestoresPageAndSelection) {
  Type({{Qt::Key_C}, {Qt::Key_D}, {Qt::Key_E}, {Qt::Key_F}, {Qt::Key_G}});
  const QImage five = VisiblePage();
  Select(3);
  ASSERT_EQ(editor->Edits().Selection().Index(), 3);
  const QImage selected = VisiblePage();
  EXPECT_NE(selected, five);                       // the blue mark
  EXPECT_EQ(editor->Page().PageCopy(1, 1), five);  // only on the visible layer
  // Typing the five notes sounded them too; from here on only the change is counted.
  midi.messages.clear();

  editor->PressKey(20);  // C5 in place of E4
  EXPECT_EQ(Events(), (std::vector<std::pair<int, int>>{{8, 2}, {10, 2}, {20, 2}, {13, 2}, {15, 2}}));
  EXPECT_EQ(NoteOns(), std::vector<int>{20});
  // Taken while event 3 is still selected. The selection is then cleared, so that Undo has to
  // bring it back by itself and not just find it in place.
  const QImage changed = VisiblePage();
  editor->Edits().HandleKey({KeyAction::ClearSelection});

  editor->Edits().Undo();
  EXPECT_EQ(Events()[2], std::make_pair(12, 2));
  EXPECT_EQ(editor->Edits().Selection().Index(), 3);
  EXPECT_EQ(VisiblePage(), selected);
  editor->Edits().Redo();
  EXPECT_EQ(VisiblePage(), changed);
  EXPECT_EQ(NoteOns(), std::vector<int>{20});  // undo and redo are silent

  // "Ascolta" plays from the selected event on.
  midi.messages.clear();
  editor->PlayScore();
  Advance(1000);
  EXPECT_EQ(NoteOns(), (std::vector<int>{20, 13, 15}));
}

TEST_F(Editing, ModifiedFollowsTheUndoStack) {
  EnterKeys({8, 10});
  platform.saveFiles = {Path("song")};
  editor->SaveCommand();
  // Modified holds -1 for unsaved changes and 0 for none, so the tests compare with the exact
  // value.
  EXPECT_EQ(editor->Store().Modified, 0);
  // The dialog gave "song" without an ending; the document path carries the one that Save added.
  EXPECT_EQ(editor->Edits().DocumentPath(), Path("song.tvm"));

  EnterKeys({12});
  EXPECT_EQ(editor->Store().Modified, -1);
  editor->Edits().Undo();  // back at the saved score
  EXPECT_EQ(editor->Store().Modified, 0);
  EXPECT_TRUE(editor->ConfirmExit());  // nothing unsaved: nothing asked
  EXPECT_TRUE(platform.questions.empty());
  // Going back past the saved state is a change as well: the file has two notes and the score now
  // one. Redo reaches the saved state again.
  editor->Edits().Undo();
  EXPECT_EQ(editor->Store().Modified, -1);
  editor->Edits().Redo();
  EXPECT_EQ(editor->Store().Modified, 0);

  // An emptied score has nothing to save, as before.
  editor->DeleteLastEvent();
  editor->DeleteLastEvent();
  EXPECT_EQ(editor->Store().Modified, 0);
  // One note is back, but the file holds two, so the score counts as modified again.
  editor->Edits().Undo();
  EXPECT_EQ(editor->Store().Modified, -1);
  EXPECT_EQ(editor->Store().EventCount(), 1);
}

TEST_F(Editing, NewAndOpenCanBeUndone) {
  EnterKeys({8, 2, 25});
  const QImage entered = VisiblePage();
  platform.saveFiles = {Path("three.tvm")};
  editor->SaveCommand();

  // The score has just been saved, so no answer needs to be prepared for a save question.
  editor->NewScore();
  EXPECT_EQ(editor->Store().EventCount(), 0);
  EXPECT_TRUE(editor->Edits().DocumentPath().isEmpty());
  EXPECT_EQ(editor->Edits().UndoStack().undoText(), "nuova partitura");
  editor->Edits().Undo();
  EXPECT_EQ(Events(), (std::vector<std::pair<int, int>>{{8, 2}, {2, 2}, {25, 2}}));
  EXPECT_EQ(VisiblePage(), entered);
  EXPECT_EQ(editor->Edits().DocumentPath(), Path("three.tvm"));
  EXPECT_EQ(editor->Store().Modified, -1);  // the stack's clean state went with New

  {
    // The inner block ends the life of the QFile, which flushes and closes it before the editor
    // reads the file.
    QFile f(Path("one.tvm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("36*0*0*-18*-3*5\r\n");
  }
  // The undone New left the score modified, so Open asks about saving first; the answer is no.
  platform.answers = {false};
  platform.openFiles = {Path("one.tvm")};
  editor->OpenCommand();
  EXPECT_EQ(Events(), (std::vector<std::pair<int, int>>{{36, 0}}));
  EXPECT_EQ(editor->Store().Modified, 0);
  editor->Edits().Undo();  // the open
  EXPECT_EQ(editor->Store().EventCount(), 0);
  editor->Edits().Undo();  // the New that the open made of the modified score
  EXPECT_EQ(VisiblePage(), entered);
  // Entry goes on at the end as if the score had been entered.
  editor->PressKey(8);
  // Checks that undo restored the entry position too: the new note stands one plain 18 px step
  // after the third.
  EXPECT_EQ(editor->Store()[4].EventX, editor->Store()[3].EventX + 18);
}

TEST_F(Editing, AChangeThatOverflowsThePageReflowsOntoTheNext) {
  // 21 sharp notes fill a band (x 40 .. 680 in steps of 32); twelve bands of
  // them fill the page.
  ScoreEventStore store;
  for (int i = 0; i < 21 * 12; ++i) {
    // Key 2 is a sharp note, which takes 32 px instead of 18: 40 + 20 * 32 = 680 for the last of a
    // band.
    const ScoreFields f = NoteFields(2, 2);
    store.AppendEvent(f[0], f[1], f[2], f[3], f[4], f[5]);
  }
  {
    QFile f(Path("full.tvm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(WriteScoreText(store));
  }
  ASSERT_TRUE(editor->OpenScoreFile(Path("full.tvm")));
  // Event 252 lies in the twelfth band and there is still one page, so the page is exactly full
  // before the insertion.
  ASSERT_EQ(editor->Store()[252].EventLineTop, 827);
  ASSERT_EQ(editor->Page().PageCount(), 1);
  Select(1);
  ASSERT_EQ(editor->Edits().Selection().Index(), 1);
  const QImage selected = VisiblePage();
  editor->Edits().InsertKey(2);  // one more sharp note: the last one moves to page 2
  EXPECT_TRUE(platform.notices.isEmpty());
  ASSERT_EQ(editor->Store().EventCount(), 253);
  EXPECT_EQ(editor->Page().PageCount(), 2);
  EXPECT_EQ(editor->Store()[253].EventX, 40);
  // Line tops run on from page to page, so the first band of page 2 lies a whole page height below
  // that of page 1.
  EXPECT_EQ(editor->Store()[253].EventLineTop, StaffPage::kPageRows + kFirstLineTop);
  // Undone, the page is as it was and page 2 is gone.
  editor->Edits().Undo();
  EXPECT_EQ(editor->Store().EventCount(), 252);
  EXPECT_EQ(editor->Page().PageCount(), 1);
  EXPECT_EQ(VisiblePage(), selected);
}

}  // namespace
}  // namespace pentara::testing
