// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An ALSA sequencer output port, through RtMidi's ALSA interface.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "sound/MidiOutput.h"

class RtMidiOut;

namespace pentara {

class AlsaMidiOutput : public MidiOutput {
 public:
  // Opens the port of an AlsaIndex or AlsaName choice. Fails with kMidiNoSequencer,
  // kMidiNoSuchPort or kMidiPortOpenFailed and a reason.
  static MidiOpenResult Open(const MidiOutputChoice& choice);

  ~AlsaMidiOutput() override;
  void Send(uint8_t status, uint8_t data1, uint8_t data2) override;
  void Close() override;
  // Name of the sequencer port the messages go to.
  const QString& PortName() const { return portName_; }

 private:
  AlsaMidiOutput(std::unique_ptr<RtMidiOut> out, QString portName);
  std::unique_ptr<RtMidiOut> out_;
  QString portName_;
};

// Keeps libasound from printing its own messages on the console: the reason a
// device cannot be used is reported once, by the caller, in its own words.
void QuietAlsaLibMessages();

}  // namespace pentara
