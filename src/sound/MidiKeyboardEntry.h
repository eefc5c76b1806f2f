// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs MidiStepEntry in the window's thread: takes the input's messages, closes a
// chord with a timer when its window has passed, and turns the requests into
// signals for the document and the piano. It touches nothing itself.
#include <QObject>
#include <QTimer>

#include "sound/MidiInMessage.h"
#include "sound/MidiStepEntry.h"

namespace pentara {

class MidiKeyboardEntry : public QObject {
  Q_OBJECT

 public:
  explicit MidiKeyboardEntry(MidiStepEntry::Now now = &Clock::now, QObject* parent = nullptr);

  // Connected to MidiInput::messageReceived.
  void Receive(const pentara::MidiInMessage& message);
  // Enters a chord whose window has passed; the timer calls it.
  void Poll();
  // Drops a pending chord and unlights the keys (before the input is changed).
  void Reset();

 signals:
  // Enter key 1..36 as a click on that piano key would.
  void enterNote(int key);
  // A played note's key lights up (lit) or goes out.
  void keyLit(int key, bool lit);
  // Once, with the first note moved into range: MidiStepEntry::MovedIntoRangeText.
  void statusMessage(const QString& text);

 private:
  void Emit(const std::vector<MidiEntryRequest>& requests);
  void ArmTimer();

  MidiStepEntry entry_;
  MidiStepEntry::Now now_;
  QTimer timer_;
};

}  // namespace pentara
