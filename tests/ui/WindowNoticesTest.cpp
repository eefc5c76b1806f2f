// SPDX-License-Identifier: GPL-3.0-or-later
// What the window says of itself without a box to close: a synthesizer that
// cannot start, in the status bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <thread>

#include "edit/KeyboardMap.h"
#include "sound/SynthFallback.h"
#include "support/EditorFixture.h"
#include "window/MainWindow.h"

namespace pentara::testing {
namespace {

// An output that starts "in the background": the test decides when that fails.
class LateFailingOutput : public MidiOutput {
 public:
  // Keeps a reference to the test's own variable, not a copy, so that variable has to be alive
  // when WatchStart assigns to it.
  explicit LateFailingOutput(std::function<void(const QString&)>& watcher) : watcher_(watcher) {}
  void Send(uint8_t, uint8_t, uint8_t) override {}
  void WatchStart(std::function<void(const QString&)> onFailed) override { watcher_ = std::move(onFailed); }

 private:
  std::function<void(const QString&)>& watcher_;
};

// Start builds the editor and its window around the MIDI opener a test passes in, and Notice reads
// back what the user would see. Members are destroyed in reverse order, so the window goes before
// the editor it refers to, and the editor before the platform and clock it was given.
class SynthNoticeTest : public ::testing::Test {
 protected:
  // A failed ASSERT here returns from Start only; the test body that called it carries on.
  void Start(MidiPort::Opener opener) {
    builtins = BuiltinPicturesFromFiles();
    editor = std::make_unique<Editor>(platform, std::move(opener), QStringLiteral(PENTARA_DATA_DIR), QDir::tempPath(),
                                      builtins, &clock);
    window = std::make_unique<Form1>(*editor, platform, builtins);
    ASSERT_TRUE(editor->StartEditor());
    window->RefreshFromEditor();
    window->show();
  }
  // An empty string stands for a missing label as well as a hidden one. Since isVisible also
  // depends on the parents, a label inside a hidden status bar counts as no notice.
  QString Notice() const {
    auto* label = window->findChild<QLabel*>("synthStatus");
    return label && label->isVisible() ? label->text() : QString();
  }

  FakePlatform platform;
  FakePlayerClock clock;
  BuiltinPictures builtins;
  std::unique_ptr<Editor> editor;
  std::unique_ptr<Form1> window;
};

TEST_F(SynthNoticeTest, AFailedOpenIsSaidInTheStatusBarNotInABox) {
  ::testing::internal::CaptureStderr();
  Start([] { return MidiOpenResult(Fail("soundfont /nowhere.sf2 does not exist", kMidiNoSoundfont)); });
  const std::string err = ::testing::internal::GetCapturedStderr();
  // Runs whatever the start left in the event queue, so a box or notice raised late is seen by the
  // checks below.
  QCoreApplication::processEvents();
  EXPECT_TRUE(platform.notices.isEmpty()) << platform.notices.join('|').toStdString();
  EXPECT_EQ(Notice(), "Sintetizzatore non disponibile: soundfont /nowhere.sf2 does not exist");
  EXPECT_NE(err.find("soundfont /nowhere.sf2 does not exist"), std::string::npos) << err;
  EXPECT_TRUE(window->statusBar()->isVisible());
  // The editor goes on without sound: a clicked key still enters its note.
  QTest::mouseClick(window->findChild<QWidget*>("Picture10"), Qt::LeftButton);
  EXPECT_EQ(editor->Store().EventCount(), 1);
  // Leaving insert mode does not hide the notice.
  editor->Edits().HandleKey(MapKey(Qt::Key_Insert, Qt::NoModifier));
  editor->Edits().HandleKey(MapKey(Qt::Key_Insert, Qt::NoModifier));
  EXPECT_TRUE(window->statusBar()->isVisible());
}

TEST_F(SynthNoticeTest, AStartThatFailsLaterOnItsOwnThreadReachesTheStatusBar) {
  std::function<void(const QString&)> watcher;
  Start(
      [&watcher] { return MidiOpenResult(std::unique_ptr<MidiOutput>(std::make_unique<LateFailingOutput>(watcher))); });
  // Calling an empty std::function throws, and on the thread below that would end the whole test
  // program, so stop here if nobody registered.
  ASSERT_TRUE(watcher);
  EXPECT_EQ(Notice(), "");
  EXPECT_FALSE(window->statusBar()->isVisible());
  // The join ensures the callback has returned before this thread processes events and looks at
  // the label.
  std::thread([&watcher] { watcher("no audio output could be started (pulseaudio: no server)"); }).join();
  QCoreApplication::processEvents();
  EXPECT_EQ(Notice(), "Sintetizzatore non disponibile: no audio output could be started (pulseaudio: no server)");
  EXPECT_TRUE(platform.notices.isEmpty());
}

TEST_F(SynthNoticeTest, TheStatusBarSaysWherePlaybackGoesWithoutTheSynthesizer) {
  QTemporaryDir dir;
  const QString log = dir.filePath("fallback.log");
  MidiOutputChoice synth, fallbackLog;
  // The directory is new and empty, so this soundfont is missing on every machine.
  synth.soundfont = dir.filePath("nowhere.sf2");
  fallbackLog.kind = MidiOutputChoice::Kind::Log;
  fallbackLog.name = log;
  SynthFallback fallback(synth, fallbackLog);
  ::testing::internal::CaptureStderr();
  Start(fallback.PortOpener());
  const std::string err = ::testing::internal::GetCapturedStderr();
  QCoreApplication::processEvents();
  EXPECT_TRUE(platform.notices.isEmpty()) << platform.notices.join('|').toStdString();
  EXPECT_EQ(Notice(), "Sintetizzatore non disponibile: soundfont " + synth.soundfont +
                          " does not exist; la riproduzione va a «log:" + log + "»");
  EXPECT_NE(err.find("playback goes to MIDI output log:"), std::string::npos) << err;
  // A clicked key previews its note on the fallback.
  QTest::mouseClick(window->findChild<QWidget*>("Picture10"), Qt::LeftButton);
  EXPECT_EQ(editor->Store().EventCount(), 1);
  QFile file(log);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // A MIDI status byte of 9n hex is Note On, here with channel nibble 1; the spaces around it keep
  // the match to a whole field.
  EXPECT_TRUE(file.readAll().contains(" 91 ")) << "no Note On in the log";
  // The editor belongs to the fixture and outlives this body, while dir deletes its folder on
  // return, so playback is stopped and the port closed first.
  editor->StopPlayback();
  editor->Midi().CloseMidiPort();
}

}  // namespace
}  // namespace pentara::testing
