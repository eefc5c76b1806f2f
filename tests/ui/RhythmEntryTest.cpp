// SPDX-License-Identifier: GPL-3.0-or-later
// The rhythm toggles, tied entry across bar lines, metre and key changes and
// respelling through the editor without a window, each undone.
#include <gtest/gtest.h>

#include <QFile>

#include "app/MetreAndKeyEdits.h"
#include "app/RhythmEntry.h"
#include "edit/EventList.h"
#include "edit/KeyboardMap.h"
#include "support/EditorFixture.h"

namespace pentara::testing {
namespace {

constexpr int kC4 = 8;
constexpr int kCSharp4 = 9;
constexpr int kASharp4 = 18;

class RhythmEntryTest : public EditorFileTest {
 protected:
  void SetUp() override {
    EditorFileTest::SetUp();
    editor->NewScore();  // 4/4, C major
  }
  void Key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier) { editor->Edits().HandleKey(MapKey(qtKey, mods)); }
  void Select(int index) {
    // The keyboard's way: End, then Left until there.
    Key(Qt::Key_End);
    for (int i = editor->Store().EventCount(); i > index; --i) Key(Qt::Key_Left);
    ASSERT_EQ(editor->Edits().Selection().Index(), index);
  }
  const EventExtras& ExtrasOf(int index) { return editor->Store()[index].Extras; }
  QImage VisiblePage() const { return editor->Page().VisiblePage(1).copy(); }
};

TEST_F(RhythmEntryTest, TogglesApplyToTheNextNotesWithoutASelection) {
  Key(Qt::Key_Period);
  Key(Qt::Key_Plus, Qt::ShiftModifier);
  EXPECT_TRUE(editor->Rhythm().Toggles().dot);
  EXPECT_TRUE(editor->Rhythm().Toggles().tie);
  editor->PressKey(kC4);
  editor->PressKey(kC4);
  ASSERT_EQ(editor->Store().EventCount(), 2);
  EXPECT_EQ(ExtrasOf(1).dots, 1);
  EXPECT_TRUE(ExtrasOf(1).tieToNext);
  // The dot stays on; the tie was for one note.
  EXPECT_EQ(ExtrasOf(2).dots, 1);
  EXPECT_FALSE(ExtrasOf(2).tieToNext);
  EXPECT_FALSE(editor->Rhythm().Toggles().tie);
  // Each note sounds as it is entered.
  Advance(2000);
  int noteOns = 0;
  for (const MidiMessage& m : midi.messages) noteOns += m.status == 0x91 ? 1 : 0;
  EXPECT_EQ(noteOns, 2);

  // The rest row takes the dot and the triplet.
  Key(Qt::Key_3, Qt::ControlModifier);
  Key(Qt::Key_2, Qt::ShiftModifier);
  Key(Qt::Key_R);
  ASSERT_EQ(editor->Store().EventCount(), 3);
  EXPECT_TRUE(editor->Store()[3].IsRest());
  EXPECT_EQ(ExtrasOf(3).dots, 1);
  EXPECT_EQ(ExtrasOf(3).tuplet, 3);

  // Each entry is one undo step.
  editor->Edits().Undo();
  EXPECT_EQ(editor->Store().EventCount(), 2);
}

// The preview of a note entered at the end sounds for the value as entered
// (320 ms per quarter): 480 ms dotted, 213.3 ms in a triplet.
TEST_F(RhythmEntryTest, APreviewSoundsTheDottedOrTripletValue) {
  const auto soundsFor = [&](long long ms) {
    midi.messages.clear();
    editor->PressKey(kC4);
    Advance(ms - 1);
    EXPECT_EQ(midi.messages.size(), 1u) << "still sounding 1 ms before " << ms;
    Advance(2);
    EXPECT_EQ(midi.messages.size(), 2u) << "ended by 1 ms after " << ms;
  };
  editor->Rhythm().ToggleDot();
  soundsFor(480);
  editor->Rhythm().ToggleDot();
  editor->Rhythm().ToggleTriplet();
  soundsFor(213);
}

TEST_F(RhythmEntryTest, TogglesChangeTheSelectedNoteAsAnUndoableCommand) {
  EnterKeys({kC4, kC4, kC4});
  const QImage plain = VisiblePage();
  Select(2);
  Key(Qt::Key_Period);
  Key(Qt::Key_3, Qt::ControlModifier);
  Key(Qt::Key_Plus);
  EXPECT_EQ(ExtrasOf(2).dots, 1);
  EXPECT_EQ(ExtrasOf(2).tuplet, 3);
  EXPECT_TRUE(ExtrasOf(2).tieToNext);
  EXPECT_EQ(editor->Rhythm().Toggles(), RhythmToggles{});  // the entry toggles are untouched
  EXPECT_NE(VisiblePage(), plain);
  // A new value keeps the dot.
  Key(Qt::Key_3);
  EXPECT_EQ(editor->Store()[2].EventDuration, 2);
  Key(Qt::Key_4);
  EXPECT_EQ(editor->Store()[2].EventDuration, 3);
  EXPECT_EQ(ExtrasOf(2).dots, 1);
  for (int i = 0; i < 4; ++i) editor->Edits().Undo();
  EXPECT_TRUE(ExtrasOf(2).IsDefault());
  EXPECT_EQ(editor->Store()[2].EventDuration, 2);
  Key(Qt::Key_Escape);
  EXPECT_EQ(VisiblePage(), plain);
}

TEST_F(RhythmEntryTest, ANoteAcrossTheBarLineIsEnteredAsTiedNotesInOneStep) {
  ASSERT_EQ(editor->Document().Properties().metre, (Metre{4, 4}));
  EnterKeys({kC4, kC4, kC4});
  editor->SelectNoteDuration(3);  // a half, with one quarter left in the bar
  editor->PressKey(kC4);
  ASSERT_EQ(editor->Store().EventCount(), 5);
  EXPECT_EQ(editor->Store()[4].EventDuration, 2);
  EXPECT_TRUE(ExtrasOf(4).tieToNext);
  EXPECT_EQ(editor->Store()[5].EventDuration, 2);
  EXPECT_FALSE(ExtrasOf(5).tieToNext);
  // Entry goes on after the pieces.
  editor->SelectNoteDuration(2);
  editor->PressKey(kC4);
  EXPECT_GT(editor->Store()[6].EventX, editor->Store()[5].EventX);
  editor->Edits().Undo();
  editor->Edits().Undo();
  EXPECT_EQ(editor->Store().EventCount(), 3);
}

TEST_F(RhythmEntryTest, MetreAndKeyAreUndoableAndRedrawThePage) {
  EnterKeys({kC4, kC4, kC4, kC4});
  const QImage inFour = VisiblePage();
  ASSERT_TRUE(SetMetre(editor->Document(), {3, 4}, Fraction(1, 4)));
  EXPECT_EQ(editor->Document().Properties().metre, (Metre{3, 4}));
  EXPECT_EQ(editor->Document().Properties().pickup, Fraction(1, 4));
  EXPECT_NE(VisiblePage(), inFour);
  ASSERT_TRUE(SetKeySignature(editor->Document(), -3));
  EXPECT_EQ(editor->Document().Properties().keyFifths, -3);
  editor->Edits().Undo();
  editor->Edits().Undo();
  EXPECT_EQ(editor->Document().Properties(), NewScoreProperties());
  EXPECT_EQ(VisiblePage(), inFour);
  // A pickup as long as a bar is refused, and nothing changes.
  EXPECT_FALSE(SetMetre(editor->Document(), {3, 4}, Fraction(3, 4)));
  EXPECT_FALSE(SetKeySignature(editor->Document(), 8));
  EXPECT_EQ(editor->Document().Properties(), NewScoreProperties());
}

TEST_F(RhythmEntryTest, BlackKeysAreSpelledByTheKeyAndRespelledByAltArrows) {
  ASSERT_TRUE(SetKeySignature(editor->Document(), -1));
  editor->PressKey(kASharp4);
  EXPECT_TRUE(ExtrasOf(1).spelled);
  EXPECT_EQ(ExtrasOf(1).alter, -1);
  ASSERT_TRUE(SetKeySignature(editor->Document(), 0));
  editor->PressKey(kCSharp4);
  EXPECT_TRUE(ExtrasOf(2).IsDefault());  // in C: the sharp, stored as before

  Select(2);
  Key(Qt::Key_Up, Qt::AltModifier);  // C sharp -> D flat
  EXPECT_TRUE(ExtrasOf(2).spelled);
  EXPECT_EQ(ExtrasOf(2).alter, -1);
  EXPECT_EQ(editor->Store()[2].EventKey, kCSharp4);
  Key(Qt::Key_Down, Qt::AltModifier);  // back to the sharp, the default again
  EXPECT_TRUE(ExtrasOf(2).IsDefault());
  editor->Edits().Undo();
  EXPECT_EQ(ExtrasOf(2).alter, -1);
  editor->Edits().Undo();
  EXPECT_TRUE(ExtrasOf(2).IsDefault());
}

TEST_F(RhythmEntryTest, NewIsInFourFourAndUndoingAnOpenRestoresTheProperties) {
  {
    QFile f(Path("plain.tvm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("8*2*0*18*0*2\r\n");
  }
  ASSERT_TRUE(SetKeySignature(editor->Document(), 2));
  ASSERT_TRUE(editor->OpenScoreFile(Path("plain.tvm")));
  EXPECT_EQ(editor->Document().Properties(), ScoreProperties{});  // the file states no metre
  editor->Edits().Undo();
  EXPECT_EQ(editor->Document().Properties().keyFifths, 2);
  EXPECT_EQ(editor->Document().Properties().metre, (Metre{4, 4}));
  ASSERT_TRUE(editor->OpenScoreFile(Path("plain.tvm")));
  editor->NewScore();
  EXPECT_EQ(editor->Document().Properties(), NewScoreProperties());
}

}  // namespace
}  // namespace pentara::testing
