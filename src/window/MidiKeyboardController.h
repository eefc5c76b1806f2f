// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MIDI keyboard in the window: the input's ports, the step entry and the
// thru. A played note enters as a click on its piano key does (an undoable edit
// at the selection, or at the end, inserted in insert mode), the key lights while
// it is held, and the note sounds on the live output through the thru from the
// input's own thread, with the keyboard's velocity. What the input has to say
// (the port connected, a note moved into range) goes to the status bar; a port
// that cannot be connected is a notice, and the editor goes on with its own ports.
// While a port is chosen the controller watches for it: the status bar says when
// the keyboard goes away, and it is connected again as soon as it is back.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

#include "model/Result.h"
#include "sound/MidiInput.h"
#include "sound/MidiInputChoice.h"
#include "sound/MidiKeyboardEntry.h"

class QMainWindow;

namespace pentara {

class Editor;
class Platform;

class MidiKeyboardController : public QObject {
 public:
  MidiKeyboardController(QMainWindow& window, Editor& editor, Platform& platform);
  ~MidiKeyboardController() override;

  // Opens the input with this choice; a port that cannot be connected is shown as
  // a notice. Returns the input's answer. With `announce` the status bar says
  // what is connected (a choice made in the menu); at start-up the window's
  // layout stays as it is.
  Status Open(const MidiInputChoice& choice, bool announce = false);
  // Opens the input once the page has been painted the first time: a JACK client
  // takes a moment to open, which the window's start does not wait for. A port
  // that cannot be connected is a notice then.
  void OpenWhenShown(const MidiInputChoice& choice);
  // The choice of the last Open.
  const MidiInputChoice& Choice() const { return choice_; }
  MidiInput& Input() { return input_; }
  // Runs the watch at once (tests); the timer runs it every kWatchMs.
  void WatchNow() { Watch(); }
  static constexpr int kWatchMs = 2000;

  // What the status bar shows for a while (the window's status bar by default).
  std::function<void(const QString& text)> showStatus;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void EnterKey(int key);
  void ShowStatus(const QString& text);
  // Every few seconds while a port is chosen: notices a keyboard unplugged, and
  // connects one plugged in.
  void Watch();

  QMainWindow& window_;
  Editor& editor_;
  Platform& platform_;
  MidiInputChoice choice_;
  MidiInput input_;
  MidiKeyboardEntry entry_;
  bool shownForMessage_ = false;  // the status bar was shown for a message only
  QTimer watch_;
  std::optional<MidiInputChoice> openWhenShown_;
  bool waiting_ = false;  // the chosen port is not connected: watching for it to come
};

// The text of the status bar for an opened input: the port connected, or the own
// port that other programs can connect to.
QString MidiInputStatusText(const MidiInput& input, const Status& opened);

}  // namespace pentara
