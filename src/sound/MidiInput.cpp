// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MidiInput.h"

#include <dlfcn.h>
#include <rtmidi/RtMidi.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <vector>

#include "sound/AlsaMidiOutput.h"
#include "sound/SilencedCerr.h"

namespace pentara {

namespace {

// Receives MIDI through RtMidi from ALSA and JACK side by side. Open makes one client for each
// API, gives it a port that other programs can connect to, and then connects the chosen source to
// the client of its API. Messages arrive on RtMidi's thread in OnRtMidiMessage and pass to
// Deliver, which calls the thru function there and queues the signal for the object's own thread.
// When an API cannot be had, the reason is kept and becomes a failure only if the choice needs
// that API. Listing the ports uses short-lived clients of its own.
constexpr const char* kSequencerDevice = "/dev/snd/seq";

// A port of the sequencer or of JACK that a keyboard can be connected from.
struct Source {
  // RtMidi's number for the port, which openPort needs. It differs from the position in the list
  // once a port has been skipped: if RtMidi's port 0 is our own, its port 1 is entry 0 of the
  // list.
  unsigned rtMidiIndex;
  QString name;
};

// Library messages can contain line breaks; folding them lets the text stand inside a sentence.
QString RtMidiText(const std::string& text) { return QString::fromStdString(text).simplified(); }
QString RtMidiText(const RtMidiError& e) { return RtMidiText(e.getMessage()); }

void IgnoreRtMidiError(RtMidiError::Type, const std::string&, void*) {}

// libjack prints on standard error when there is no server; the caller says so in
// its own words. The library is loaded with RtMidi, so its setters are looked up
// there rather than linked a second time.
void IgnoreJackMessage(const char*) {}
void QuietJackLibMessages() {
  using Setter = void (*)(void (*)(const char*));
  // A setter that is not found gives null and is skipped, so a library without these functions
  // does no harm.
  for (const char* name : {"jack_set_error_function", "jack_set_info_function"}) {
    if (auto set = reinterpret_cast<Setter>(dlsym(RTLD_DEFAULT, name))) set(&IgnoreJackMessage);
  }
}

// The colon is part of the test, so a client whose name merely begins with ours is not taken for
// it.
bool IsOwnPort(const QString& name) { return name.startsWith(QLatin1String(MidiInput::kClientName) + ':'); }

// Runs on RtMidi's thread. The last argument is the MidiInput that OpenOwnPort registered, so the
// client must be gone before that object is.
void OnRtMidiMessage(double, std::vector<unsigned char>* bytes, void* input) {
  if (!bytes || bytes->empty() || bytes->size() > 3) return;  // system exclusive is not asked for
  MidiInMessage message;
  // Taken here rather than where the signal is received, so that time spent in the event queue
  // does not count.
  message.arrived = Clock::now();
  message.size = static_cast<uint8_t>(bytes->size());
  message.status = (*bytes)[0];
  if (bytes->size() > 1) message.data1 = (*bytes)[1];
  if (bytes->size() > 2) message.data2 = (*bytes)[2];
  static_cast<MidiInput*>(input)->Deliver(message);
}

// An RtMidi input client of one API, or null with the reason it cannot be had.
std::unique_ptr<RtMidiIn> CreateClient(RtMidi::Api api, QString* reason) {
  // Must exist before the client is made: it collects what RtMidi prints meanwhile, and that text
  // is examined below.
  SilencedCerr quiet;
  std::unique_ptr<RtMidiIn> in;
  try {
    in = std::make_unique<RtMidiIn>(api, MidiInput::kClientName);
  } catch (const RtMidiError& e) {
    *reason = RtMidiText(e);
    // For ALSA the state of the sequencer device is put before RtMidi's own message, as it often
    // tells more: "/dev/snd/seq: Permission denied; ...". When the device is accessible, only
    // RtMidi's message remains.
    if (api == RtMidi::LINUX_ALSA) {
      QString device;
      if (::access(kSequencerDevice, R_OK | W_OK) != 0) {
        const int err = errno;
        device = QString("%1: %2; ").arg(kSequencerDevice, QString::fromLocal8Bit(std::strerror(err)));
      }
      *reason = QCoreApplication::translate("MidiInput", "nessun sequencer ALSA: %1").arg(device + *reason);
    }
    return nullptr;
  }
  // RtMidi's JACK client warns instead of throwing when there is no server, and
  // then has no client to register a port on.
  if (!quiet.Text().empty()) {
    *reason = api == RtMidi::UNIX_JACK
                  ? QCoreApplication::translate("MidiInput", "nessun server JACK: %1").arg(RtMidiText(quiet.Text()))
                  : RtMidiText(quiet.Text());
    // The constructor returned normally here, but the client is unusable; it is released on return
    // and the caller sees null, as after an exception.
    return nullptr;
  }
  return in;
}

std::unique_ptr<RtMidiIn> CreateAlsaClient(QString* reason) {
  QuietAlsaLibMessages();
  return CreateClient(RtMidi::LINUX_ALSA, reason);
}

// The messages have to be turned off first, since creating the client is what makes libjack look
// for a server.
std::unique_ptr<RtMidiIn> CreateJackClient(QString* reason) {
  QuietJackLibMessages();
  return CreateClient(RtMidi::UNIX_JACK, reason);
}

// Positions in the returned list are the numbers of alsa:N. Listing and connecting both go through
// this function, so they count the same ports.
Result<std::vector<Source>> Sources(RtMidiIn& in) {
  SilencedCerr quiet;
  std::vector<Source> sources;
  try {
    const unsigned count = in.getPortCount();
    for (unsigned i = 0; i < count; ++i) {
      const QString name = QString::fromStdString(in.getPortName(i));
      // Our own ports are left out so that the input is never offered itself as a source.
      if (!name.isEmpty() && !IsOwnPort(name)) sources.push_back({i, name});
    }
  } catch (const RtMidiError& e) {
    return Fail(QCoreApplication::translate("MidiInput", "impossibile elencare le porte: %1").arg(RtMidiText(e)));
  }
  return sources;
}

QStringList Names(const std::vector<Source>& sources) {
  QStringList names;
  for (const Source& source : sources) names << source.name;
  return names;
}

// Lists the alternatives for the message about a port that was not found, for example: 0 "Piano
// 20:0", 1 "Organ 24:0".
QString PortList(const std::vector<Source>& sources, const char* api) {
  if (sources.empty())
    return QCoreApplication::translate("MidiInput", "non ci sono porte %1 che inviano MIDI").arg(api);
  QStringList numbered;
  for (size_t i = 0; i < sources.size(); ++i) numbered << QString("%1 \"%2\"").arg(i).arg(sources[i].name);
  return QCoreApplication::translate("MidiInput", "le porte %1 che inviano MIDI sono %2").arg(api, numbered.join(", "));
}

// Returns the first source whose name contains the part, ignoring case, or -1: "key" finds
// "Keystation 20:0". The result is a position in the list, not RtMidi's number.
int FindByName(const std::vector<Source>& sources, const QString& part) {
  for (size_t i = 0; i < sources.size(); ++i)
    if (sources[i].name.contains(part, Qt::CaseInsensitive)) return static_cast<int>(i);
  return -1;
}

// Opens the own port of a client and starts its callback. Returns why it failed.
QString OpenOwnPort(RtMidiIn& in, MidiInput* input) {
  SilencedCerr quiet;
  try {
    // Set before the port opens, so that a message arriving at once already finds its callback.
    in.setCallback(&OnRtMidiMessage, input);
    in.openVirtualPort(MidiInput::kPortName);
  } catch (const RtMidiError& e) {
    return QCoreApplication::translate("MidiInput", "impossibile aprire la porta \"%1\": %2")
        .arg(QString(MidiInput::kPortName), RtMidiText(e));
  }
  in.setErrorCallback(&IgnoreRtMidiError, nullptr);
  return {};
}

}  // namespace

// Removes the client and port numbers from the end of a name: "Keystation MIDI 1 20:0" becomes
// "Keystation MIDI 1". The 1 stays, because the pattern needs two numbers joined by a colon at the
// very end.
QString StableAlsaPortName(const QString& rtMidiName) {
  static const QRegularExpression kNumbers(QStringLiteral("\\s+\\d+:\\d+$"));
  QString name = rtMidiName;
  return name.remove(kNumbers);
}

// Each API is handled separately, so a missing JACK server leaves the ALSA ports listed. For each,
// either the names are filled in or the reason is.
MidiInPorts ListMidiInPorts() {
  MidiInPorts ports;
  if (auto alsa = CreateAlsaClient(&ports.alsaMissing)) {
    auto sources = Sources(*alsa);
    if (sources)
      ports.alsa = Names(sources.value());
    else
      ports.alsaMissing = sources.reason();
  }
  if (auto jack = CreateJackClient(&ports.jackMissing)) {
    auto sources = Sources(*jack);
    if (sources)
      ports.jack = Names(sources.value());
    else
      ports.jackMissing = sources.reason();
  }
  return ports;
}

MidiInput::MidiInput(QObject* parent) : QObject(parent) {}

// The clients' callbacks hold a plain pointer to this object, so they are stopped before its
// members go.
MidiInput::~MidiInput() { Close(); }

Status MidiInput::Open(const MidiInputChoice& choice) {
  // Ends the previous clients first, so that opening again does not leave a second pair of own
  // ports.
  Close();
  alsa_ = CreateAlsaClient(&alsaMissing_);
  if (alsa_) {
    // An empty text means that the port is open. The assignment also clears a reason left by an
    // earlier Open; any other text goes with a null client, which ConnectAlsa relies on.
    alsaMissing_ = OpenOwnPort(*alsa_, this);
    if (!alsaMissing_.isEmpty()) alsa_.reset();
  }
  jack_ = CreateJackClient(&jackMissing_);
  if (jack_) {
    jackMissing_ = OpenOwnPort(*jack_, this);
    if (!jackMissing_.isEmpty()) jack_.reset();
  }
  // The own ports have been tried by now whatever the choice, so with no source chosen other
  // programs can still connect to them, and Open succeeds even when an API is missing.
  switch (choice.kind) {
    case MidiInputChoice::Kind::AlsaIndex:
    case MidiInputChoice::Kind::AlsaName:
      return ConnectAlsa(choice);
    case MidiInputChoice::Kind::JackName:
      return ConnectJack(choice.name);
    case MidiInputChoice::Kind::None:
      break;
  }
  return {};
}

Status MidiInput::ConnectAlsa(const MidiInputChoice& choice) {
  if (!alsa_) return Fail(alsaMissing_, kMidiInNoSequencer);
  auto sources = Sources(*alsa_);
  // A sequencer whose ports cannot be listed is reported with the same code as a missing one.
  if (!sources) return Fail(sources.reason(), kMidiInNoSequencer);
  const std::vector<Source>& list = sources.value();
  int index = -1;
  if (choice.kind == MidiInputChoice::Kind::AlsaIndex) {
    // With two ports, alsa:1 is accepted, while alsa:2 leaves the index at -1 and fails with the
    // list of ports.
    if (choice.portIndex >= 0 && choice.portIndex < static_cast<int>(list.size())) index = choice.portIndex;
    if (index < 0)
      return Fail(QCoreApplication::translate("MidiInput", "nessuna porta ALSA %1; %2")
                      .arg(choice.portIndex)
                      .arg(PortList(list, "ALSA")),
                  kMidiInNoSuchPort);
  } else {
    index = FindByName(list, choice.name);
    if (index < 0)
      return Fail(QCoreApplication::translate("MidiInput", "nessuna porta ALSA di nome \"%1\"; %2")
                      .arg(choice.name, PortList(list, "ALSA")),
                  kMidiInNoSuchPort);
  }
  const Source& source = list[static_cast<size_t>(index)];
  SilencedCerr quiet;
  try {
    // The connection arrives at the own port, which is open already.
    alsa_->openPort(source.rtMidiIndex, kPortName);
  } catch (const RtMidiError& e) {
    return Fail(QCoreApplication::translate("MidiInput", "impossibile collegare la porta ALSA %1 \"%2\": %3")
                    .arg(index)
                    .arg(source.name, RtMidiText(e)),
                kMidiInPortOpenFailed);
  }
  // The full name is kept, numbers included, for ConnectedPortListed to compare.
  connectedPort_ = source.name;
  return {};
}

Status MidiInput::ConnectJack(const QString& name) {
  if (!jack_) return Fail(jackMissing_, kMidiInNoJackServer);
  auto sources = Sources(*jack_);
  if (!sources) return Fail(sources.reason(), kMidiInNoJackServer);
  const std::vector<Source>& list = sources.value();
  const int index = FindByName(list, name);
  if (index < 0)
    return Fail(QCoreApplication::translate("MidiInput", "nessuna porta JACK di nome \"%1\"; %2")
                    .arg(name, PortList(list, "JACK")),
                kMidiInNoSuchJackPort);
  const Source& source = list[static_cast<size_t>(index)];
  SilencedCerr quiet;
  try {
    jack_->openPort(source.rtMidiIndex, kPortName);
  } catch (const RtMidiError& e) {
    return Fail(QCoreApplication::translate("MidiInput", "impossibile collegare la porta JACK \"%1\": %2")
                    .arg(source.name, RtMidiText(e)),
                kMidiInJackConnectFailed);
  }
  connectedPort_ = source.name;
  return {};
}

// Looks for exactly the name that was connected. A keyboard that was "Keystation 20:0" and comes
// back as "Keystation 24:0" therefore counts as gone, and its new port needs a new connection.
bool MidiInput::ConnectedPortListed() {
  if (connectedPort_.isEmpty()) return false;
  // Both clients are searched because the stored name does not say which API it came from.
  for (RtMidiIn* in : {alsa_.get(), jack_.get()}) {
    if (!in) continue;
    auto sources = Sources(*in);
    if (!sources) continue;
    for (const Source& source : sources.value())
      if (source.name == connectedPort_) return true;
  }
  return false;
}

// Applies the same lookup as Open without connecting anything. It asks the clients that the last
// Open made, so it is false before Open, after Close and when the API is missing.
bool MidiInput::HasPortFor(const MidiInputChoice& choice) {
  RtMidiIn* in = choice.kind == MidiInputChoice::Kind::JackName ? jack_.get() : alsa_.get();
  if (choice.kind == MidiInputChoice::Kind::None || !in) return false;
  auto sources = Sources(*in);
  if (!sources) return false;
  if (choice.kind == MidiInputChoice::Kind::AlsaIndex)
    return choice.portIndex >= 0 && choice.portIndex < static_cast<int>(sources.value().size());
  return FindByName(sources.value(), choice.name) >= 0;
}

void MidiInput::Close() {
  // Deleting a client joins its thread: no callback runs after this.
  alsa_.reset();
  jack_.reset();
  // With no name stored, ConnectedPortListed answers false without asking the clients.
  connectedPort_.clear();
}

void MidiInput::Deliver(const MidiInMessage& message) {
  // Called straight away on the delivering thread, ahead of the queued signal, so that it does not
  // wait for the event loop. The function must cope with running on RtMidi's thread.
  if (thru_) thru_(message);
  // The functor runs in this object's thread; Qt drops it if the object is
  // deleted before it runs.
  QMetaObject::invokeMethod(
      this, [this, message] { emit messageReceived(message); }, Qt::QueuedConnection);
}

}  // namespace pentara
