#pragma once
// A MIDI output that takes three-byte channel messages: the built-in synthesizer,
// an ALSA sequencer port, or a message log.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace pentara {

class MidiOutput {
 public:
  virtual ~MidiOutput() = default;
  virtual void Send(uint8_t status, uint8_t data1, uint8_t data2) = 0;
  // Releases the device; no message is sent after it.
  virtual void Close() {}
};

// Which output the editor opens, from --midi-out and --soundfont.
struct MidiOutputChoice {
  enum class Kind { BuiltinSynth, AlsaIndex, AlsaName, Log };
  Kind kind = Kind::BuiltinSynth;
  int portIndex = 0;  // AlsaIndex
  QString name;       // AlsaName: part of the port name; Log: the log file
  QString soundfont;  // BuiltinSynth: empty for the installed default
};

// Parses "synth", "alsa:N", "alsa:NAME" or "log:FILE". False with a reason when bad.
bool ParseMidiOutChoice(const QString& text, MidiOutputChoice* choice, QString* error);

// Outcome of opening an output. code 0 means open; any other code is shown to the
// user in "Couldn't open midi out, rc = " and explained in reason.
struct MidiOpenResult {
  std::unique_ptr<MidiOutput> output;
  int code = 0;
  QString reason;
};

// Result codes of a failed open.
enum MidiOpenCode : int {
  kMidiOk = 0,
  kMidiNoSoundfont = 1,     // soundfont file missing or unreadable
  kMidiSynthFailed = 2,     // the synthesizer or its audio driver could not start
  kMidiNoSequencer = 3,     // no ALSA sequencer on this machine
  kMidiNoSuchPort = 4,      // the requested ALSA port does not exist
  kMidiPortOpenFailed = 5,  // the ALSA port exists but could not be opened
  kMidiLogFailed = 6,       // the log file could not be created
};

MidiOpenResult OpenMidiOutput(const MidiOutputChoice& choice);

// Names of the ALSA sequencer output ports, by index. False with a reason when
// there is no sequencer.
bool ListAlsaOutputPorts(QStringList* ports, QString* error);

}  // namespace pentara
