// SPDX-License-Identifier: GPL-3.0-or-later
// Editing in the real main window: the "Modifica" menu, shortcuts and tooltips,
// typed keys wherever the focus is, clicks and the wheel on the page, Shift+click
// on a key and the window title.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "render/SelectionMark.h"
#include "support/EditorFixture.h"
#include "support/WindowFixture.h"
#include "window/MainWindow.h"
#include "window/PianoLayout.h"
#include "window/ShortcutSheet.h"

namespace pentara::testing {
namespace {

class EditWindow : public WindowTest {
 protected:
  int BluePixelsShown() const {
    const QImage shown = Control("Pic1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) n += (shown.pixel(x, y) & 0xFFFFFF) == kSelectionColor;
    return n;
  }

  QTemporaryDir dir;
};

TEST_F(EditWindow, MenusShortcutsAndTooltips) {
  QStringList menus;
  for (QAction* a : window->menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"File", "Modifica", "Partitura", "Note", "Riproduzione", "Visualizza", "Info"}));
  EXPECT_EQ(Action("nNew")->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(Action("nOpen")->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(Action("nSave")->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(Action("nExit")->shortcut(), QKeySequence("Ctrl+Q"));
  EXPECT_EQ(Action("nUndo")->shortcut(), QKeySequence("Ctrl+Z"));
  EXPECT_EQ(Action("nRedo")->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
  EXPECT_EQ(Action("nUndo")->text(), "Annulla");
  EXPECT_FALSE(Action("nUndo")->isEnabled());

  EXPECT_EQ(Control("Picture13")->toolTip(), "Do4 (C4)");
  EXPECT_EQ(Control("Picture8")->toolTip(), "Fa#3 (F#3)");
  EXPECT_EQ(Control("Command3")->toolTip(), "Ascolta (Spazio)");
  EXPECT_EQ(Control("Command2")->toolTip(), "Stampa (Ctrl+P)");
  EXPECT_EQ(Control("Picture37(0)")->toolTip(), "Pausa di semicroma (Shift+1)");
  // The keyboard reaches the buttons, a click leaves the focus (and Space) on the page.
  for (QPushButton* b : window->findChildren<QPushButton*>()) EXPECT_EQ(b->focusPolicy(), Qt::TabFocus);

  // The menu items name what they would undo and redo.
  QTest::keyClick(Control("Command3"), Qt::Key_C);
  EXPECT_EQ(Action("nUndo")->text(), "Annulla inserimento nota");
  Action("nUndo")->trigger();
  EXPECT_EQ(editor->Store().EventCount(), 0);
  EXPECT_EQ(Action("nRedo")->text(), "Ripeti inserimento nota");
  EXPECT_FALSE(Action("nUndo")->isEnabled());
}

TEST_F(EditWindow, KeysClicksAndTheWheel) {
  // Typed on whatever widget: Space never presses the focused button.
  QWidget* anywhere = Control("Picture46(0)");
  for (int key : {Qt::Key_C, Qt::Key_D, Qt::Key_E, Qt::Key_F, Qt::Key_G}) QTest::keyClick(anywhere, key);
  ASSERT_EQ(editor->Store().EventCount(), 5);
  EXPECT_EQ(BluePixelsShown(), 0);

  // A click on the third glyph selects it; it is shown blue.
  const ScoreEvent& third = editor->Store()[3];
  const QPoint onGlyph(third.EventX + 4, third.EventLineTop + third.EventNoteOffset + 20 + editor->Page().StackTop());
  QTest::mouseClick(Control("Pic1"), Qt::LeftButton, Qt::NoModifier, onGlyph);
  EXPECT_EQ(editor->Edits().Selection().Index(), 3);
  EXPECT_GT(BluePixelsShown(), 20);
  QTest::keyClick(anywhere, Qt::Key_Escape);
  EXPECT_EQ(editor->Edits().Selection().Index(), 0);
  EXPECT_EQ(BluePixelsShown(), 0);
  QTest::mouseClick(Control("Pic1"), Qt::LeftButton, Qt::NoModifier, onGlyph);
  QTest::mouseClick(Control("Pic1"), Qt::LeftButton, Qt::NoModifier, QPoint(600, 200));
  EXPECT_EQ(editor->Edits().Selection().Index(), 0);  // outside every glyph

  // Shift+click on a key inserts before the selection.
  QTest::mouseClick(Control("Pic1"), Qt::LeftButton, Qt::NoModifier, onGlyph);
  QTest::mouseClick(Control("Picture25"), Qt::LeftButton, Qt::ShiftModifier);
  ASSERT_EQ(editor->Store().EventCount(), 6);
  EXPECT_EQ(editor->Store()[3].EventKey, 20);
  EXPECT_EQ(editor->Edits().Selection().Index(), 4);

  // The wheel scrolls the page within the scroll bar's range.
  auto* bar = Control<QScrollBar>("VScroll1");
  const auto wheel = [this](int delta) {
    QWheelEvent event(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Control("Pic1"), &event);
  };
  editor->Page().SetScrollValue(0);
  wheel(-120);
  EXPECT_EQ(editor->Page().ScrollValue(), -30);
  EXPECT_EQ(bar->value(), 30);
  wheel(120 * 5);
  EXPECT_EQ(editor->Page().ScrollValue(), 0);
  for (int i = 0; i < 40; ++i) wheel(-120);
  EXPECT_EQ(editor->Page().ScrollValue(), -830);
}

TEST_F(EditWindow, NoteMarksToggleOnTheSelectionAndUndo) {
  QWidget* anywhere = Control("Picture46(0)");
  for (int key : {Qt::Key_C, Qt::Key_D, Qt::Key_E}) QTest::keyClick(anywhere, key);
  ASSERT_EQ(editor->Store().EventCount(), 3);
  const ScoreEvent& first = editor->Store()[1];
  const QPoint onGlyph(first.EventX + 4, first.EventLineTop + first.EventNoteOffset + 20 + editor->Page().StackTop());
  QTest::mouseClick(Control("Pic1"), Qt::LeftButton, Qt::NoModifier, onGlyph);
  ASSERT_EQ(editor->Edits().Selection().Index(), 1);
  const QImage plain = editor->Page().VisiblePage(1);

  // ";" puts a staccato dot on the note, the menu's "S" a slur to the next note.
  QTest::keyClick(anywhere, Qt::Key_Semicolon);
  EXPECT_EQ(editor->Store()[1].Extras.articulations, kStaccato);
  EXPECT_EQ(editor->Store().EventCount(), 3);  // no note was entered
  Action("nLegato")->trigger();
  EXPECT_TRUE(editor->Store()[1].Extras.slurStart);
  EXPECT_TRUE(editor->Store()[2].Extras.slurEnd);
  EXPECT_NE(editor->Page().VisiblePage(1), plain);
  EXPECT_EQ(editor->Edits().Selection().Index(), 1);

  Action("nUndo")->trigger();
  Action("nUndo")->trigger();
  EXPECT_TRUE(editor->Store()[1].Extras.IsDefault());
  EXPECT_FALSE(editor->Store()[2].Extras.slurEnd);
}

TEST_F(EditWindow, TitleNamesTheFileAndShowsUnsavedChanges) {
  EXPECT_EQ(window->windowTitle(), "Pentara");
  QTest::keyClick(window.get(), Qt::Key_C);
  EXPECT_EQ(window->windowTitle(), "Pentara");  // a new score has no file yet
  platform.saveFiles = {dir.filePath("song")};
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(window->windowFilePath(), dir.filePath("song.tvm"));
  EXPECT_EQ(window->windowTitle(), "song.tvm[*] - Pentara");
  EXPECT_FALSE(window->isWindowModified());
  QTest::keyClick(window.get(), Qt::Key_D);
  EXPECT_TRUE(window->isWindowModified());
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(window->isWindowModified());
  platform.answers = {false};
  QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(window->windowTitle(), "Pentara");
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window->windowTitle(), "song.tvm[*] - Pentara");
}

}  // namespace
}  // namespace pentara::testing

namespace pentara::testing {
namespace {

class RhythmToggleWindow : public WindowTest {};

// The toggle buttons beside the note values set what the next note gets, and
// show it.
TEST_F(RhythmToggleWindow, PuntoDotsTheNextNote) {
  auto* dot = window->findChild<QPushButton*>("nDot");
  ASSERT_NE(dot, nullptr);
  dot->click();
  EXPECT_TRUE(dot->isChecked());
  EXPECT_TRUE(editor->Rhythm().Toggles().dot);
  editor->PressKey(8);
  ASSERT_EQ(editor->Store().EventCount(), 1);
  EXPECT_EQ(editor->Store()[1].Extras.dots, 1);
  dot->click();
  EXPECT_FALSE(dot->isChecked());
}

// The F1 sheet lists the new keys, read from the keyboard map and the menus.
TEST_F(RhythmToggleWindow, TheShortcutSheetListsTheRhythmAndSpellingKeys) {
  QStringList listed;
  for (const ShortcutRow& row : CollectShortcuts(*window)) listed << row.command + " = " + row.keys;
  const auto has = [&listed](const QString& command, const QString& key) {
    for (const QString& line : listed)
      if (line.startsWith(command) && line.contains(key)) return true;
    return false;
  };
  EXPECT_TRUE(has("Punto", ".")) << listed.join('\n').toStdString();
  EXPECT_TRUE(has("Legatura", "+"));
  EXPECT_TRUE(has("Terzina", "Ctrl+3"));
  EXPECT_TRUE(has("Enarmonia", "Alt+Up"));
  EXPECT_TRUE(has("Enarmonia", "Alt+Down"));
}

}  // namespace
}  // namespace pentara::testing
