// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MidiOpenHelp.h"

#include <QCoreApplication>

#include "sound/MidiOutput.h"

namespace pentara {

// Builds the text that explains a failed MIDI open: MidiOpenHint picks the advice by result code,
// and MidiOpenDetail puts the output's reason in front of it. The hints are phrases without a
// final period, because the detail's template adds it.
QString MidiOpenHint(int code) {
  switch (code) {
    case kMidiNoSoundfont:
      return QCoreApplication::translate(
          "MidiOpenHelp",
          "the soundfont is missing or unreadable: install the package timgm6mb-soundfont, "
          "or give a SoundFont 2 file with --soundfont FILE");
    case kMidiSynthFailed:
      return QCoreApplication::translate("MidiOpenHelp",
                                         "no sound server is running: start PulseAudio or PipeWire, "
                                         "or choose an ALSA port with --midi-out");
    case kMidiNoSequencer:
      return QCoreApplication::translate("MidiOpenHelp",
                                         "this machine has no ALSA sequencer: load the snd-seq kernel module "
                                         "(modprobe snd-seq), or use the built-in synthesizer with --midi-out synth");
    case kMidiNoSuchPort:
      return QCoreApplication::translate("MidiOpenHelp",
                                         "that ALSA port does not exist: list the ports with --list-midi-ports "
                                         "and choose one with --midi-out alsa:N or alsa:NAME");
    case kMidiPortOpenFailed:
      return QCoreApplication::translate("MidiOpenHelp",
                                         "the ALSA port refused the connection: check that the program or device "
                                         "behind it is running, or choose another port with --midi-out");
    case kMidiLogFailed:
      return QCoreApplication::translate("MidiOpenHelp",
                                         "the MIDI log cannot be written: choose a file in a folder you may write to "
                                         "with --midi-out log:FILE");
    // Takes kMidiOk and any code without a case of its own, so a code added to MidiOpenCode gets
    // this general advice until it has one.
    default:
      return QCoreApplication::translate("MidiOpenHelp",
                                         "choose another output with --midi-out synth, alsa:N, alsa:NAME or log:FILE");
  }
}

QString MidiOpenDetail(int code, const QString& reason) {
  // Spaces and final periods go, as the template adds its own: " port busy.. " becomes "port
  // busy".
  QString why = reason.trimmed();
  while (why.endsWith(QLatin1Char('.'))) why.chop(1);
  // Checked after the trimming, so a reason of only spaces or only periods counts as none too.
  if (why.isEmpty()) why = QCoreApplication::translate("MidiOpenHelp", "no reason given");
  // Both values go in with one arg call, so a "%2" inside the reason stays as it is.
  return QCoreApplication::translate("MidiOpenHelp", "Reason: %1.\nWhat to do: %2.").arg(why, MidiOpenHint(code));
}

}  // namespace pentara
