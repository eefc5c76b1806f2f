// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI keyboard in the main window, with messages handed to the input as its
// device threads hand them: played notes enter as clicks on the piano keys do
// (at the end, at the selection, inserted in insert mode, undoably), the key
// lights while held, the live output hears the keyboard (velocity, Note Off,
// pedal) once and not the entry's own sound, and the status bar speaks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <vector>

#include "render/SelectionMark.h"
#include "support/WindowFixture.h"
#include "window/MidiInputMenu.h"
#include "window/MidiInputSettings.h"
#include "window/MidiKeyboardController.h"
#include "window/PianoLayout.h"

namespace pentara::testing {
namespace {

constexpr int kF3 = 53;  // key 1 of the piano
int KeyOfNote(int note) { return note - kF3 + 1; }

class MidiKeyboardWindow : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    keyboard = std::make_unique<MidiKeyboardController>(*window, *editor, platform);
    midi.messages.clear();
  }
  void TearDown() override { keyboard.reset(); }

  void Play(uint8_t status, uint8_t data1, uint8_t data2) {
    keyboard->Input().Deliver(MidiInMessage{status, data1, data2, 3, Clock::now()});
    QCoreApplication::processEvents();
  }
  // A Note On, and waits until the chord's window has passed and it was entered.
  void PlayNote(int note, int velocity = 100) {
    const int before = editor->Store().EventCount() + editor->Edits().UndoStack().index();
    Play(0x90, static_cast<uint8_t>(note), static_cast<uint8_t>(velocity));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return editor->Store().EventCount() + editor->Edits().UndoStack().index() != before; }, 2000));
  }
  void Release(int note) { Play(0x80, static_cast<uint8_t>(note), 0); }

  ClickBox* Key(int key) {
    for (const PianoKey& piano : PianoKeys)
      if (piano.key == key) return Control<ClickBox>(QString::fromLatin1(piano.name));
    return nullptr;
  }
  bool Lit(int key) { return (Key(key)->Color().rgb() & 0xFFFFFF) == kSelectionColor; }

  std::unique_ptr<MidiKeyboardController> keyboard;
};

TEST_F(MidiKeyboardWindow, PlayedNotesEnterUndoablyLightTheirKeysAndSoundOnceThroughTheThru) {
  PlayNote(64, 90);
  ASSERT_EQ(editor->Store().EventCount(), 1);
  EXPECT_EQ(editor->Store()[1].EventKey, KeyOfNote(64));
  EXPECT_TRUE(Lit(KeyOfNote(64)));
  // The keyboard's velocity on the live channel, and no second Note On of the entry.
  EXPECT_EQ(midi.messages, (std::vector<MidiMessage>{{0, 0x91, 64, 90}}));
  Settle();
  Advance(5000);  // longer than any value: nothing of a preview is still due
  EXPECT_EQ(midi.messages.size(), 1U);

  // The pedal goes through and enters nothing; the Note Off ends the note and its light.
  Play(0xB0, 64, 127);
  Release(64);
  EXPECT_FALSE(Lit(KeyOfNote(64)));
  EXPECT_EQ(midi.messages, (std::vector<MidiMessage>{{0, 0x91, 64, 90}, {0, 0xB1, 64, 127}, {0, 0x81, 64, 0}}));
  EXPECT_EQ(editor->Store().EventCount(), 1);

  // A chord enters its top note; a note out of range moves by octaves, said once.
  Play(0x90, 60, 80);
  PlayNote(67);
  EXPECT_EQ(editor->Store().EventCount(), 2);
  EXPECT_EQ(editor->Store()[2].EventKey, KeyOfNote(67));
  EXPECT_TRUE(Lit(KeyOfNote(60)) && Lit(KeyOfNote(67)));
  PlayNote(36);  // C2 -> C4
  EXPECT_EQ(editor->Store()[3].EventKey, KeyOfNote(60));
  EXPECT_TRUE(window->statusBar()->isVisible());
  EXPECT_EQ(window->statusBar()->currentMessage(), MidiStepEntry::MovedIntoRangeText());

  editor->Edits().Undo();
  EXPECT_EQ(editor->Store().EventCount(), 2);

  // Under a question box the piano cannot be clicked: the note is only heard.
  QDialog question(window.get());
  question.setModal(true);
  question.show();
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 2000));
  midi.messages.clear();
  Play(0x90, 72, 100);
  QTest::qWait(2 * MidiStepEntry::kChordWindow.count());
  EXPECT_EQ(editor->Store().EventCount(), 2);
  EXPECT_EQ(midi.messages, (std::vector<MidiMessage>{{0, 0x91, 72, 100}}));
}

TEST_F(MidiKeyboardWindow, AtTheSelectionAPlayedNoteChangesItAndInInsertModeGoesInBefore) {
  PlayNote(60);
  PlayNote(62);
  editor->Edits().HandleKey(KeyIntent{KeyAction::SelectPrevious});
  const int selected = editor->Edits().Selection().Index();
  ASSERT_GE(selected, 1);
  PlayNote(65);
  EXPECT_EQ(editor->Store().EventCount(), 2);
  EXPECT_EQ(editor->Store()[selected].EventKey, KeyOfNote(65));

  editor->Edits().HandleKey(KeyIntent{KeyAction::ToggleInsert});
  ASSERT_TRUE(editor->Edits().Passages().InsertMode());
  PlayNote(69);
  ASSERT_EQ(editor->Store().EventCount(), 3);
  EXPECT_EQ(editor->Store()[selected].EventKey, KeyOfNote(69));
  EXPECT_EQ(editor->Store()[selected + 1].EventKey, KeyOfNote(65));
}

TEST_F(MidiKeyboardWindow, OpeningWithoutDevicesLeavesTheEditorGoingAndSaysWhy) {
  // At start-up the window's layout stays as designed: no status bar.
  EXPECT_TRUE(keyboard->Open(MidiInputChoice{}));
  EXPECT_FALSE(window->statusBar()->isVisible());
  EXPECT_TRUE(platform.notices.isEmpty());
  // No sequencer and no JACK server in the test (or the machine's, which have
  // no port by that name): either way the editor goes on.
  const Status opened =
      keyboard->Open(MidiInputChoice{MidiInputChoice::Kind::JackName, 0, "pentara-test-no-such-port"}, true);
  EXPECT_FALSE(opened);
  EXPECT_EQ(platform.notices.size(), 1U);
  EXPECT_TRUE(platform.notices.front().startsWith("Couldn't open midi in, rc = "))
      << platform.notices.front().toStdString();
  EXPECT_EQ(window->statusBar()->currentMessage(), MidiInputStatusText(keyboard->Input(), opened));
  PlayNote(60);
  EXPECT_EQ(editor->Store().EventCount(), 1);

  // A note held while the input is changed stops, and its key goes out.
  midi.messages.clear();
  EXPECT_TRUE(keyboard->Open(MidiInputChoice{}));
  EXPECT_EQ(midi.messages, (std::vector<MidiMessage>{{0, 0x81, 60, 0}}));
  EXPECT_FALSE(Lit(KeyOfNote(60)));
}

TEST(MidiInputDialogTest, ListsBothApisWithTheCurrentChoiceAndAMissingOneMarked) {
  MidiInPorts ports;
  ports.alsa = {"USB Keys:USB Keys MIDI 1 20:0"};
  ports.jack = {"a2j:Piano"};
  QStringList labels;
  int currentRow = -1;
  const auto answer = [&](int row) {
    QTimer::singleShot(0, [&labels, &currentRow, row] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog);
      auto* list = dialog->findChild<QListWidget*>("midiInputPorts");
      ASSERT_TRUE(list);
      labels.clear();
      for (int i = 0; i < list->count(); ++i) labels << list->item(i)->text();
      currentRow = list->currentRow();
      list->setCurrentRow(row);
      dialog->accept();
    });
  };
  answer(2);
  EXPECT_EQ(AskMidiInput(nullptr, ports, MidiInputChoice{MidiInputChoice::Kind::AlsaIndex, 0, {}}),
            (MidiInputChoice{MidiInputChoice::Kind::JackName, 0, "a2j:Piano"}));
  EXPECT_EQ(labels, (QStringList{"Nessuno", "ALSA: USB Keys:USB Keys MIDI 1", "JACK: a2j:Piano"}));
  EXPECT_EQ(currentRow, 1);  // alsa:0 is that port

  // A kept port that is not there now is offered first, so that OK keeps it.
  const MidiInputChoice gone{MidiInputChoice::Kind::JackName, 0, "Organ"};
  answer(1);
  EXPECT_EQ(AskMidiInput(nullptr, ports, gone), gone);
  EXPECT_EQ(labels.size(), 4);
  EXPECT_TRUE(labels[1].startsWith("jack:Organ")) << labels[1].toStdString();
  EXPECT_EQ(currentRow, 1);

  // Without a port of either API the dialog says so and why.
  const QString text = MidiInputDialogText(MidiInPorts{{}, {}, "no ALSA sequencer", "no JACK server"});
  EXPECT_TRUE(text.contains("Nessuna tastiera MIDI trovata")) << text.toStdString();
  EXPECT_TRUE(text.contains("no ALSA sequencer") && text.contains("no JACK server")) << text.toStdString();
}

TEST(MidiInputSettingsTest, TheChoiceIsKeptAsTheCommandLineWritesIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
  EXPECT_EQ(LoadMidiInputChoice(), MidiInputChoice{});
  const MidiInputChoice keys{MidiInputChoice::Kind::AlsaName, 0, "USB Keys:USB Keys MIDI 1"};
  SaveMidiInputChoice(keys);
  EXPECT_EQ(LoadMidiInputChoice(), keys);
  EXPECT_EQ(QSettings(QSettings::NativeFormat, QSettings::UserScope, "pentara", "pentara").value("midi/input"),
            "alsa:USB Keys:USB Keys MIDI 1");
  SaveMidiInputChoice(MidiInputChoice{});
  EXPECT_EQ(LoadMidiInputChoice(), MidiInputChoice{});
}

}  // namespace
}  // namespace pentara::testing
