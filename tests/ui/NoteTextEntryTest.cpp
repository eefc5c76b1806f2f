// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the marks that take more than one key press, in the real window:
// an acciaccatura (Ctrl+G, then a letter), the fermata (Ctrl+Shift+F), chord
// symbols (Ctrl+K) and lyrics (Ctrl+L) typed from note to note.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "support/WindowFixture.h"

namespace pentara::testing {
namespace {

class NoteTextEntry : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    anywhere = Control("Picture46(0)");
    for (Qt::Key key : {Qt::Key_C, Qt::Key_D, Qt::Key_E, Qt::Key_F}) QTest::keyClick(anywhere, key);
    ASSERT_EQ(editor->Store().EventCount(), 4);
  }
  void SelectFirst() { QTest::keyClick(anywhere, Qt::Key_Home); }
  const EventExtras& ExtrasOf(int index) const { return editor->Store()[index].Extras; }
  // The line of the open text entry; null when none is open.
  QLineEdit* Line() const {
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup->findChild<QLineEdit*>(QStringLiteral("noteText")) : nullptr;
  }
  void Type(const QString& text, Qt::Key endKey) {
    QLineEdit* line = Line();
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, text);
    QTest::keyClick(line, endKey);
  }

  QWidget* anywhere = nullptr;
};

TEST_F(NoteTextEntry, GraceNoteAndFermataKeysEnterNoNote) {
  SelectFirst();
  QTest::keyClick(anywhere, Qt::Key_G, Qt::ControlModifier);
  QTest::keyClick(anywhere, Qt::Key_B);
  ASSERT_EQ(editor->Store().EventCount(), 5);
  EXPECT_TRUE(ExtrasOf(1).grace);
  EXPECT_EQ(editor->Store()[1].EventKey, 7);          // the B below the C it leads to
  EXPECT_EQ(editor->Edits().Selection().Index(), 2);  // still the C
  // The letter after it is a note again.
  QTest::keyClick(anywhere, Qt::Key_Escape);
  QTest::keyClick(anywhere, Qt::Key_G);
  EXPECT_EQ(editor->Store().EventCount(), 6);
  EXPECT_FALSE(ExtrasOf(6).grace);
  // Any other key after Ctrl+G gives up on the grace note.
  QTest::keyClick(anywhere, Qt::Key_G, Qt::ControlModifier);
  QTest::keyClick(anywhere, Qt::Key_2);
  QTest::keyClick(anywhere, Qt::Key_A);
  EXPECT_EQ(editor->Store().EventCount(), 7);
  EXPECT_FALSE(ExtrasOf(7).grace);

  QTest::keyClick(anywhere, Qt::Key_End);
  QTest::keyClick(anywhere, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(ExtrasOf(7).articulations, kFermata);
  EXPECT_EQ(editor->Store().EventCount(), 7);
  editor->Edits().Undo();
  EXPECT_EQ(ExtrasOf(7).articulations, 0);
}

TEST_F(NoteTextEntry, ChordSymbolsAreReadAndARefusalTellsWhy) {
  SelectFirst();
  QTest::keyClick(anywhere, Qt::Key_K, Qt::ControlModifier);
  Type(QStringLiteral("F#m7b5"), Qt::Key_Space);
  EXPECT_EQ(ExtrasOf(1).chord, "F#ø");  // as the editor writes it
  EXPECT_EQ(editor->Edits().Selection().Index(), 2);
  Type(QStringLiteral("H7"), Qt::Key_Space);
  EXPECT_TRUE(ExtrasOf(2).chord.empty());
  ASSERT_NE(Line(), nullptr);  // still open, on the same note, with the reason
  auto* problem = QApplication::activePopupWidget()->findChild<QLabel*>(QStringLiteral("noteTextProblem"));
  ASSERT_NE(problem, nullptr);
  EXPECT_TRUE(problem->isVisible());
  EXPECT_TRUE(problem->text().contains(QStringLiteral("da A a G"))) << problem->text().toStdString();
  Line()->clear();
  Type(QStringLiteral("G7"), Qt::Key_Return);
  EXPECT_EQ(ExtrasOf(2).chord, "G7");
  EXPECT_EQ(Line(), nullptr);
  // Each symbol is one undo step; entry again shows the symbol there to edit.
  editor->Edits().Undo();
  EXPECT_TRUE(ExtrasOf(2).chord.empty());
  SelectFirst();
  QTest::keyClick(anywhere, Qt::Key_K, Qt::ControlModifier);
  ASSERT_NE(Line(), nullptr);
  EXPECT_EQ(Line()->text(), QStringLiteral("F#ø"));
  QTest::keyClick(Line(), Qt::Key_Escape);
  EXPECT_EQ(Line(), nullptr);
  EXPECT_EQ(editor->Store().EventCount(), 4);  // no letter typed there was a note
}

TEST_F(NoteTextEntry, LyricsGoFromNoteToNoteWithHyphensAndExtenders) {
  SelectFirst();
  QTest::keyClick(anywhere, Qt::Key_L, Qt::ControlModifier);
  Type(QStringLiteral("Can"), Qt::Key_Minus);
  Type(QStringLiteral("ta"), Qt::Key_Underscore);
  Type(QString(), Qt::Key_Space);  // the third note under the extender
  Type(QStringLiteral("re"), Qt::Key_Escape);
  EXPECT_EQ(Line(), nullptr);
  EXPECT_EQ(ExtrasOf(1).lyric, "Can");
  EXPECT_EQ(ExtrasOf(1).syllabic, Syllabic::kBegin);
  EXPECT_EQ(ExtrasOf(2).lyric, "ta");
  EXPECT_EQ(ExtrasOf(2).syllabic, Syllabic::kEnd);
  EXPECT_TRUE(ExtrasOf(2).lyricExtend);
  EXPECT_TRUE(ExtrasOf(3).lyric.empty());
  EXPECT_EQ(ExtrasOf(4).lyric, "re");
  EXPECT_EQ(ExtrasOf(4).syllabic, Syllabic::kSingle);
  EXPECT_EQ(editor->Store().EventCount(), 4);
  // Going over the syllables again with Space leaves them as they are.
  const int steps = editor->Document().UndoStack().count();
  SelectFirst();
  QTest::keyClick(anywhere, Qt::Key_L, Qt::ControlModifier);
  ASSERT_NE(Line(), nullptr);
  EXPECT_EQ(Line()->text(), QStringLiteral("Can"));
  Type(QString(), Qt::Key_Space);
  Type(QString(), Qt::Key_Space);
  EXPECT_EQ(ExtrasOf(1).syllabic, Syllabic::kBegin);
  EXPECT_EQ(editor->Document().UndoStack().count(), steps);
  QTest::keyClick(Line(), Qt::Key_Escape);
}

}  // namespace
}  // namespace pentara::testing
