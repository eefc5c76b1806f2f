// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The MIDI input from a keyboard, through RtMidi. Two APIs are open at once where
// present: on the ALSA sequencer and on JACK the input has a port named
// "Pentara:ingresso" that other programs can connect to, and it connects that
// port to the one the user chose. Messages arrive on RtMidi's threads (the ALSA
// reader, the JACK process callback); each is handed to the thread this object
// lives in as a queued call, and messageReceived is emitted there, never on
// RtMidi's threads.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>

#include "model/Result.h"
#include "sound/MidiInMessage.h"
#include "sound/MidiInputChoice.h"

class RtMidiIn;

namespace pentara {

// Result codes of a connection that failed, as shown in "Couldn't open midi in,
// rc = N". The causes the output shares keep the output's numbers.
enum MidiInOpenCode : int {
  kMidiInOk = 0,
  // alsa:...: there is no ALSA sequencer (/dev/snd/seq is missing or not accessible).
  kMidiInNoSequencer = 3,
  // alsa:N or alsa:NAME: no ALSA port that sends with that index, or none whose name contains NAME.
  kMidiInNoSuchPort = 4,
  // alsa:...: the port exists but refused the connection.
  kMidiInPortOpenFailed = 5,
  // jack:NAME: no JACK server is running.
  kMidiInNoJackServer = 7,
  // jack:NAME: no JACK MIDI output port whose name contains NAME.
  kMidiInNoSuchJackPort = 8,
  // jack:NAME: the port exists but could not be connected.
  kMidiInJackConnectFailed = 9,
};

// The ports a keyboard can be connected from, by API. ALSA names are RtMidi's
// ("client:port C:P"), in the order alsa:N counts them; the input's own client and
// the editor's MIDI output are left out, so the editor never hears itself.
struct MidiInPorts {
  QStringList alsa;
  QStringList jack;
  QString alsaMissing;  // why there is no ALSA list; empty when there is one
  QString jackMissing;  // why there is no JACK list; empty when there is one
};

// Lists the ports through clients of its own, so it works with or without an
// open input.
MidiInPorts ListMidiInPorts();

// The port name without the ALSA client and port numbers at its end
// ("Midi Through:Midi Through Port-0 14:0" gives "Midi Through:Midi Through Port-0"):
// the numbers change when devices are plugged in, so alsa:NAME keeps this part.
QString StableAlsaPortName(const QString& rtMidiName);

class MidiInput : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kClientName = "Pentara";
  static constexpr const char* kPortName = "ingresso";

  explicit MidiInput(QObject* parent = nullptr);
  ~MidiInput() override;

  // Opens the own ports of both APIs where they are present, then connects the
  // chosen port. A failure (one of MidiInOpenCode, with a reason naming the port
  // and listing the ones there are) concerns only that connection: the own ports
  // stay open and the input works without it. A second call closes everything
  // first, so programs connected to the own ports must connect again.
  Status Open(const MidiInputChoice& choice);
  // Closes both APIs; once it returns, no message is handed over any more.
  void Close();

  bool HasAlsaPort() const { return alsa_ != nullptr; }
  bool HasJackPort() const { return jack_ != nullptr; }
  // Why an API's own port is not open ("" when it is).
  const QString& AlsaMissing() const { return alsaMissing_; }
  const QString& JackMissing() const { return jackMissing_; }
  // The port connected by the last Open, as listed; "" when there is none.
  const QString& ConnectedPort() const { return connectedPort_; }
  // Whether the connected port is still listed by its API: a keyboard that was
  // unplugged, or a program that ended, is not. False when none is connected.
  bool ConnectedPortListed();
  // Whether the choice finds a port now, as Open would (listed through the own
  // ports' clients; false for "none" and for an API whose own port is not open).
  bool HasPortFor(const MidiInputChoice& choice);

  // Called for every message on the thread it arrives on (RtMidi's), before it
  // is handed over: the keyboard's notes sound on the live output from here,
  // without waiting for the window's thread. It must be safe to call from that
  // thread and must not block. Set it while the input is closed.
  using Thru = std::function<void(const MidiInMessage& message)>;
  void SetThru(Thru thru) { thru_ = std::move(thru); }

  // Passes one message on: to the thru at once, then to this object's thread,
  // where messageReceived is emitted. Called on RtMidi's threads; safe from any
  // thread.
  void Deliver(const MidiInMessage& message);

 signals:
  void messageReceived(const pentara::MidiInMessage& message);

 private:
  Status ConnectAlsa(const MidiInputChoice& choice);
  Status ConnectJack(const QString& name);

  std::unique_ptr<RtMidiIn> alsa_;
  std::unique_ptr<RtMidiIn> jack_;
  QString alsaMissing_;
  QString jackMissing_;
  QString connectedPort_;
  Thru thru_;
};

}  // namespace pentara
