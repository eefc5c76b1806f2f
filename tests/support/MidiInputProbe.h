// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the MIDI input's tests use around a real input: a receiver of what it
// hands over, and senders of the test's own on the ALSA sequencer or on JACK.
#include <rtmidi/RtMidi.h>

#include <QTest>
#include <QThread>
#include <memory>
#include <string>
#include <vector>

#include "sound/MidiInput.h"

namespace pentara::testing {

// The key PlayUntilHeard sends; no test plays it otherwise.
inline constexpr unsigned char kProbeKey = 61;

// Records what the input handed over, and on which thread; the probe notes of
// PlayUntilHeard, which may still arrive after it returns, are left out.
struct Receiver {
  explicit Receiver(MidiInput& input) {
    QObject::connect(&input, &MidiInput::messageReceived, [this](const MidiInMessage& m) {
      if (probed && m.size >= 2 && m.data1 == kProbeKey) {
        ++probesHeard;
        return;
      }
      messages.push_back(m);
      threads.push_back(QThread::currentThread());
    });
  }
  bool WaitFor(size_t count) {
    return QTest::qWaitFor([&] { return messages.size() >= count; }, 5000);
  }
  std::vector<MidiInMessage> messages;
  std::vector<QThread*> threads;
  bool probed = false;  // set by PlayUntilHeard
  int probesHeard = 0;
};

// A sender of the test's own on the ALSA sequencer or on JACK.
inline std::unique_ptr<RtMidiOut> Sender(RtMidi::Api api) { return std::make_unique<RtMidiOut>(api, "pentara-test"); }

// Connects the sender to the port whose name begins with `target`.
inline bool ConnectTo(RtMidiOut& out, const std::string& target) {
  for (unsigned i = 0; i < out.getPortCount(); ++i) {
    if (out.getPortName(i).rfind(target, 0) == 0) {
      out.openPort(i, "keys");
      return true;
    }
  }
  return false;
}

// For RtMidiOut and JackMidiSender alike.
template <class Out>
void SendNoteOn(Out& out, unsigned char note) {
  const unsigned char bytes[3] = {0x90, note, 100};
  out.sendMessage(bytes, 3);
}

// A JACK connection carries messages from a cycle after it was made; until the
// input hears a Note On, the sender sends it again. Then forgets what it heard.
template <class Out>
bool PlayUntilHeard(Out& out, Receiver& receiver) {
  receiver.probed = true;
  const bool heard = QTest::qWaitFor(
      [&] {
        SendNoteOn(out, kProbeKey);
        return QTest::qWaitFor([&] { return receiver.probesHeard > 0; }, 20);
      },
      5000);
  receiver.messages.clear();
  receiver.threads.clear();
  return heard;
}

}  // namespace pentara::testing
