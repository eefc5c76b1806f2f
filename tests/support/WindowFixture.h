// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window on an editor with the committed pictures, a scripted platform
// and a recording MIDI output, started and shown as the program shows it.
#include <gtest/gtest.h>

#include <QAction>
#include <QString>
#include <memory>

#include "support/EditorFixture.h"
#include "window/MainWindow.h"

namespace pentara::testing {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    builtins = BuiltinPicturesFromFiles();
    editor = MakeRecordingEditor(platform, midi, builtins, clock);
    window = std::make_unique<Form1>(*editor, platform, builtins);
    ASSERT_TRUE(editor->StartEditor());
    window->RefreshFromEditor();
    window->show();
  }

  // A control or action of the window by its object name; a missing one fails the test.
  template <typename T = QWidget>
  T* Control(const QString& name) const {
    T* found = window->findChild<T*>(name);
    if (!found) ADD_FAILURE() << "no control " << name.toStdString();
    return found;
  }
  QAction* Action(const QString& name) const { return Control<QAction>(name); }

  // Lets the player's thread send what is due by now, and delivers its reports.
  void Settle() {
    clock.Settle();
    QCoreApplication::processEvents();
  }
  void Advance(long long ms) {
    clock.Advance(ms);
    QCoreApplication::processEvents();
  }

  FakePlatform platform;
  FakePlayerClock clock;
  MidiRecord midi;
  BuiltinPictures builtins;
  std::unique_ptr<Editor> editor;
  std::unique_ptr<Form1> window;
};

}  // namespace pentara::testing
