// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MidiInOpenHelp.h"

#include <cstdio>

#include "sound/MidiInput.h"

namespace pentara {

QString MidiInOpenHint(int code) {
  switch (code) {
    case kMidiInNoSequencer:
      return QStringLiteral(
          "this machine has no ALSA sequencer: load the snd-seq kernel module "
          "(modprobe snd-seq), or use a JACK port with --midi-in jack:NAME");
    case kMidiInNoSuchPort:
      return QStringLiteral(
          "that ALSA port does not exist: check that the keyboard is plugged in, list the ports "
          "in \"Modifica ▸ Ingresso MIDI...\" and choose one, or use --midi-in alsa:N or alsa:NAME");
    case kMidiInPortOpenFailed:
      return QStringLiteral(
          "the ALSA port refused the connection: check that the program or device "
          "behind it is running, or choose another port with --midi-in");
    case kMidiInNoJackServer:
      return QStringLiteral(
          "no JACK server is running: start it (jackd, or through PipeWire's JACK support), "
          "or choose an ALSA port with --midi-in alsa:N or alsa:NAME");
    case kMidiInNoSuchJackPort:
      return QStringLiteral(
          "that JACK port does not exist: check that the program or device behind it is running, "
          "list the ports in \"Modifica ▸ Ingresso MIDI...\" and choose one, or use --midi-in jack:NAME");
    case kMidiInJackConnectFailed:
      return QStringLiteral(
          "the JACK server refused the connection: connect the port to \"Pentara:ingresso\" "
          "yourself, or choose another port with --midi-in");
    default:
      return QStringLiteral("choose another input with --midi-in none, alsa:N, alsa:NAME or jack:NAME");
  }
}

QString MidiInOpenDetail(int code, const QString& reason) {
  QString why = reason.trimmed();
  while (why.endsWith(QLatin1Char('.'))) why.chop(1);
  if (why.isEmpty()) why = QStringLiteral("no reason given");
  return QStringLiteral("Reason: %1.\nWhat to do: %2.").arg(why, MidiInOpenHint(code));
}

void ReportMidiInOpen(Platform& platform, const Status& opened) {
  if (opened) return;
  const QString reason = opened.reason().isEmpty() ? QStringLiteral("no reason given") : opened.reason();
  std::fprintf(stderr, "pentara: couldn't open MIDI input (rc = %d): %s\n", opened.code(),
               reason.simplified().toLocal8Bit().constData());
  std::fflush(stderr);
  platform.ShowNotice("Couldn't open midi in, rc = " + QString::number(opened.code()),
                      MidiInOpenDetail(opened.code(), opened.reason()));
}

}  // namespace pentara
