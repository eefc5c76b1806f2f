// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/AlsaMidiOutput.h"

#include <alsa/asoundlib.h>
#include <rtmidi/RtMidi.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <vector>

#include "sound/SilencedCerr.h"

namespace pentara {

namespace {

// Finds, opens and feeds a MIDI port of the ALSA sequencer. Open creates a client, lists its
// ports, resolves the choice to an index and connects, and only then wraps the client in an
// AlsaMidiOutput. Up to that point RtMidi's exceptions become failures with a reason and a code;
// afterwards its errors go to a callback that drops them. ListAlsaOutputPorts shares the first two
// steps and keeps no client.
constexpr const char* kSequencerDevice = "/dev/snd/seq";
constexpr const char* kClientName = "Pentara";
constexpr const char* kPortName = "Pentara output";

void IgnoreAlsaLibMessage(const char*, int, const char*, int, const char*, ...) {}

// RtMidi reports send failures through this once the port is open; they are
// never shown, as a failed note on a live port has no remedy.
void IgnoreRtMidiError(RtMidiError::Type, const std::string&, void*) {}

QString RtMidiText(const RtMidiError& e) { return QString::fromStdString(e.getMessage()).simplified(); }

// A reason for a sequencer that cannot be reached, with the device's state.
QString NoSequencerReason(const RtMidiError& e) {
  QString device;
  if (::access(kSequencerDevice, R_OK | W_OK) != 0) {
    // Saved at once, because the string building below may overwrite errno.
    const int err = errno;
    device = QString("%1: %2; ").arg(kSequencerDevice, QString::fromLocal8Bit(std::strerror(err)));
  }
  return QCoreApplication::translate("AlsaMidiOutput", "no ALSA sequencer: %1").arg(device + RtMidiText(e));
}

// Creates an RtMidi output client on the ALSA sequencer, or says why there is no
// sequencer. JACK is never chosen: without a JACK server it crashes.
Result<std::unique_ptr<RtMidiOut>> CreateClient() {
  // Must come before the client is made, since a missing sequencer makes libasound print during
  // construction.
  QuietAlsaLibMessages();
  SilencedCerr quiet;
  try {
    return std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, kClientName);
  } catch (const RtMidiError& e) {
    return Fail(NoSequencerReason(e), kMidiNoSequencer);
  }
}

Result<QStringList> PortNames(RtMidiOut& out) {
  SilencedCerr quiet;
  try {
    QStringList names;
    const unsigned count = out.getPortCount();
    for (unsigned i = 0; i < count; ++i) names << QString::fromStdString(out.getPortName(i));
    return names;
  } catch (const RtMidiError& e) {
    return Fail("cannot list the ALSA ports: " + RtMidiText(e), kMidiNoSequencer);
  }
}

// Numbers the ports from 0, as portIndex counts them, so that a failed choice tells the user which
// values would work.
QString PortList(const QStringList& names) {
  if (names.isEmpty()) return QStringLiteral("the sequencer has no output ports");
  QStringList numbered;
  for (int i = 0; i < names.size(); ++i) numbered << QString("%1 \"%2\"").arg(i).arg(names[i]);
  return "the output ports are " + numbered.join(", ");
}

}  // namespace

void QuietAlsaLibMessages() { snd_lib_error_set_handler(&IgnoreAlsaLibMessage); }

MidiOpenResult AlsaMidiOutput::Open(const MidiOutputChoice& choice) {
  Result<std::unique_ptr<RtMidiOut>> client = CreateClient();
  if (!client) return client.failure();
  std::unique_ptr<RtMidiOut> out = client.take();
  const Result<QStringList> listed = PortNames(*out);
  if (!listed) return listed.failure();
  const QStringList& names = listed.value();

  // Stays -1 until a port matches; both branches return on a negative index, so the cast and
  // names[index] below are within range.
  int index = -1;
  if (choice.kind == MidiOutputChoice::Kind::AlsaIndex) {
    if (choice.portIndex >= 0 && choice.portIndex < names.size()) index = choice.portIndex;
    if (index < 0) {
      return Fail(QString("no ALSA output port %1; %2").arg(choice.portIndex).arg(PortList(names)), kMidiNoSuchPort);
    }
  } else {
    // Part of a name is enough, in any case, and the first match in port order wins.
    for (int i = 0; i < names.size() && index < 0; ++i)
      if (names[i].contains(choice.name, Qt::CaseInsensitive)) index = i;
    if (index < 0) {
      return Fail(QString("no ALSA output port named \"%1\"; %2").arg(choice.name, PortList(names)), kMidiNoSuchPort);
    }
  }

  try {
    SilencedCerr quiet;
    out->openPort(static_cast<unsigned>(index), kPortName);
  } catch (const RtMidiError& e) {
    return Fail(QString("cannot open ALSA port %1 \"%2\": %3").arg(index).arg(names[index], RtMidiText(e)),
                kMidiPortOpenFailed);
  }
  // Set only after openPort: with a callback in place RtMidi calls it instead of throwing, and the
  // catch above would miss a failed open.
  out->setErrorCallback(&IgnoreRtMidiError, nullptr);
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<MidiOutput>(new AlsaMidiOutput(std::move(out), names[index]));
}

AlsaMidiOutput::AlsaMidiOutput(std::unique_ptr<RtMidiOut> out, QString portName)
    : out_(std::move(out)), portName_(std::move(portName)) {}

// Defined here because deleting the client needs the full RtMidiOut type, which the header only
// declares.
AlsaMidiOutput::~AlsaMidiOutput() { Close(); }

// After Close the client is gone and messages are dropped silently.
void AlsaMidiOutput::Send(uint8_t status, uint8_t data1, uint8_t data2) {
  if (!out_) return;
  const unsigned char message[3] = {status, data1, data2};
  // Program change and channel pressure carry one data byte.
  const bool short_message = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0;
  // Status 0xC3 goes out as two bytes and 0x93 as three; data2 is ignored for the short kinds.
  out_->sendMessage(message, short_message ? 2 : sizeof message);
}

// Can be called repeatedly: the reset leaves out_ null, which makes the destructor's own call
// harmless and tells Send to stop.
void AlsaMidiOutput::Close() {
  if (out_) out_->closePort();
  out_.reset();
}

// Opens no port; the client lives only for the query and is released on return. Failures pass on
// the reason text alone, without the code.
Result<QStringList> ListAlsaOutputPorts() {
  Result<std::unique_ptr<RtMidiOut>> client = CreateClient();
  if (!client) return Fail(client.reason());
  const Result<QStringList> names = PortNames(*client.value());
  if (!names) return Fail(names.reason());
  return names.value();
}

}  // namespace pentara
