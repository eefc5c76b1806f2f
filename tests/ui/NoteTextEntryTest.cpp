// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the marks that take more than one key press, in the real window:
// an acciaccatura (Ctrl+G, then a letter, a piano key or a note played on the
// MIDI keyboard), the fermata (Ctrl+Shift+F), chord symbols (Ctrl+K) and lyrics
// (Ctrl+L) typed from note to note.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <memory>

#include "support/WindowFixture.h"
#include "window/MidiKeyboardController.h"
#include "window/PianoLayout.h"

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

// How the next note comes after Ctrl+G.
enum class Source { Letter, PianoClick, PlayedNote };

class GraceNoteSources : public NoteTextEntry {
 protected:
  static constexpr int kF3 = 53;  // key 1 of the piano

  void SetUp() override {
    NoteTextEntry::SetUp();
    keyboard = std::make_unique<MidiKeyboardController>(*window, *editor, platform);
  }
  void TearDown() override { keyboard.reset(); }

  ClickBox* PianoKey(int key) const {
    for (const pentara::PianoKey& piano : PianoKeys)
      if (piano.key == key) return Control<ClickBox>(QString::fromLatin1(piano.name));
    return nullptr;
  }
  // The note of key 1..36 from `source` (a letter: its name, nearest to the note it leads to).
  void Enter(Source source, int key, Qt::Key letter) {
    const int changes = editor->Edits().UndoStack().index();
    switch (source) {
      case Source::Letter:
        QTest::keyClick(anywhere, letter);
        break;
      case Source::PianoClick:
        QTest::mouseClick(PianoKey(key), Qt::LeftButton);
        break;
      case Source::PlayedNote:
        keyboard->Input().Deliver(MidiInMessage{0x90, static_cast<uint8_t>(kF3 + key - 1), 100, 3, Clock::now()});
        // Entered once the chord's window has passed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->Edits().UndoStack().index() != changes; }, 2000));
        keyboard->Input().Deliver(MidiInMessage{0x80, static_cast<uint8_t>(kF3 + key - 1), 0, 3, Clock::now()});
        break;
    }
    QCoreApplication::processEvents();
  }
  int NoteOns(int key) const {
    return static_cast<int>(std::count_if(midi.messages.begin(), midi.messages.end(), [key](const MidiMessage& m) {
      return (m.status & 0xF0) == 0x90 && m.data2 > 0 && m.data1 == kF3 + key - 1;
    }));
  }
  bool ShowsArmed() const {
    const auto* sign = window->findChild<QLabel*>(QStringLiteral("graceArmed"));
    return sign && sign->isVisible() && window->statusBar()->isVisible();
  }

  std::unique_ptr<MidiKeyboardController> keyboard;
};

// C D E F are keys 8, 10, 12, 13. Each source after Ctrl+G (or the menu item)
// enters one grace note before the selected C, or after the F without a
// selection, and sounds it once (a played note through the thru alone); the
// note after it is an ordinary one.
TEST_F(GraceNoteSources, TheNextNoteFromAnySourceIsTheGraceNote) {
  struct Case {
    const char* name;
    Source source;
    bool selected;
    bool fromMenu;
    Qt::Key letter;
    int key;  // the grace note's
  };
  const Case cases[] = {
      {"letter at the selection", Source::Letter, true, false, Qt::Key_B, 7},
      {"letter at the end", Source::Letter, false, false, Qt::Key_G, 15},
      {"piano at the selection", Source::PianoClick, true, false, Qt::Key_unknown, 7},
      {"piano at the end", Source::PianoClick, false, true, Qt::Key_unknown, 20},
      {"played at the selection", Source::PlayedNote, true, true, Qt::Key_unknown, 5},
      {"played at the end", Source::PlayedNote, false, false, Qt::Key_unknown, 14},
  };
  const int base = editor->Edits().UndoStack().index();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.selected) {
      SelectFirst();
    } else {
      QTest::keyClick(anywhere, Qt::Key_Escape);
    }
    if (c.fromMenu) {
      Action(QStringLiteral("nAcciaccatura"))->trigger();
    } else {
      QTest::keyClick(anywhere, Qt::Key_G, Qt::ControlModifier);
    }
    EXPECT_TRUE(ShowsArmed());
    midi.messages.clear();
    Enter(c.source, c.key, c.letter);
    Settle();
    EXPECT_FALSE(ShowsArmed());
    const int grace = c.selected ? 1 : 5;
    ASSERT_EQ(editor->Store().EventCount(), 5);
    EXPECT_TRUE(ExtrasOf(grace).grace);
    EXPECT_EQ(editor->Store()[grace].EventKey, c.key);
    EXPECT_EQ(NoteOns(c.key), 1);
    EXPECT_EQ(editor->Edits().Selection().Index(), c.selected ? 2 : 0);  // the C stays selected

    // The next note is ordinary: at the selection it changes the C, at the end it follows.
    Enter(c.source, c.key, c.letter);
    EXPECT_EQ(editor->Store().EventCount(), c.selected ? 5 : 6);
    const int next = c.selected ? 2 : 6;
    EXPECT_FALSE(ExtrasOf(next).grace);
    EXPECT_NE(editor->Store()[next].EventKey, 0);
    while (editor->Edits().UndoStack().index() > base) editor->Edits().Undo();
    ASSERT_EQ(editor->Store().EventCount(), 4);
  }
}

// Escape, another key or a click elsewhere gives up on the grace note: the next
// note from any source is an ordinary one at the end.
TEST_F(GraceNoteSources, AnotherCommandGivesItUp) {
  struct Case {
    const char* name;
    Source source;
    std::function<void()> giveUp;
  };
  const Case cases[] = {
      {"Escape, then a piano key", Source::PianoClick, [this] { QTest::keyClick(anywhere, Qt::Key_Escape); }},
      {"a note value key, then a played note", Source::PlayedNote, [this] { QTest::keyClick(anywhere, Qt::Key_2); }},
      {"a click on a note value, then a letter", Source::Letter,
       [this] { QTest::mouseClick(Control("Picture46(2)"), Qt::LeftButton); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int count = editor->Store().EventCount();
    QTest::keyClick(anywhere, Qt::Key_G, Qt::ControlModifier);
    c.giveUp();
    EXPECT_FALSE(ShowsArmed());
    Enter(c.source, 3, Qt::Key_G);
    ASSERT_EQ(editor->Store().EventCount(), count + 1);
    EXPECT_FALSE(ExtrasOf(count + 1).grace);
  }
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
