// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MidiInOpenHelp.h"

#include <QCoreApplication>
#include <cstdio>

#include "sound/MidiInput.h"

namespace pentara {

// Turns a failed opening of the MIDI input into advice for the user. ReportMidiInOpen prints the
// reason on standard error, then shows a notice whose detail text MidiInOpenDetail builds from the
// same reason and the hint for the code. The hints have no full stop at the end, because the
// detail template adds one.
QString MidiInOpenHint(int code) {
  switch (code) {
    case kMidiInNoSequencer:
      return QCoreApplication::translate("MidiInOpenHelp",
                                         "questo computer non ha il sequencer ALSA: carica il modulo del kernel "
                                         "snd-seq (modprobe snd-seq), o usa una porta JACK con --midi-in jack:NOME");
    case kMidiInNoSuchPort:
      return QCoreApplication::translate(
          "MidiInOpenHelp",
          "quella porta ALSA non esiste: controlla che la tastiera sia collegata, elenca le porte in "
          "\"Modifica ▸ Ingresso MIDI...\" e scegline una, o usa --midi-in alsa:N o alsa:NOME");
    case kMidiInPortOpenFailed:
      return QCoreApplication::translate("MidiInOpenHelp",
                                         "la porta ALSA ha rifiutato la connessione: controlla che il programma o "
                                         "il dispositivo dietro di essa sia in funzione, o scegli un'altra porta "
                                         "con --midi-in");
    case kMidiInNoJackServer:
      return QCoreApplication::translate("MidiInOpenHelp",
                                         "nessun server JACK è in funzione: avvialo (jackd, o tramite il supporto "
                                         "JACK di PipeWire), o scegli una porta ALSA con --midi-in alsa:N o alsa:NOME");
    case kMidiInNoSuchJackPort:
      return QCoreApplication::translate(
          "MidiInOpenHelp",
          "quella porta JACK non esiste: controlla che il programma o il dispositivo dietro di essa sia in "
          "funzione, elenca le porte in \"Modifica ▸ Ingresso MIDI...\" e scegline una, o usa --midi-in jack:NOME");
    case kMidiInJackConnectFailed:
      return QCoreApplication::translate("MidiInOpenHelp",
                                         "il server JACK ha rifiutato la connessione: collega tu la porta a "
                                         "\"Pentara:ingresso\", o scegli un'altra porta con --midi-in");
    // Catches codes without advice of their own, so it names the forms that --midi-in takes.
    default:
      return QCoreApplication::translate("MidiInOpenHelp",
                                         "scegli un altro ingresso con --midi-in none, alsa:N, alsa:NOME o jack:NOME");
  }
}

namespace {

// A function rather than a constant, so that the text is looked up with the translator installed
// at the time of the call.
QString NoReasonGiven() { return QCoreApplication::translate("MidiInOpenHelp", "nessun motivo indicato"); }

}  // namespace

QString MidiInOpenDetail(int code, const QString& reason) {
  QString why = reason.trimmed();
  while (why.endsWith(QLatin1Char('.'))) why.chop(1);
  if (why.isEmpty()) why = NoReasonGiven();
  // Both texts go in with one arg call, which replaces the markers in a single pass; with two
  // chained calls, a "%2" inside the reason would be taken for the hint's place.
  return QCoreApplication::translate("MidiInOpenHelp", "Motivo: %1.\nCosa fare: %2.").arg(why, MidiInOpenHint(code));
}

void ReportMidiInOpen(Platform& platform, const Status& opened) {
  if (opened) return;
  const QString reason = opened.reason().isEmpty() ? NoReasonGiven() : opened.reason();
  // simplified() folds line breaks into spaces, so a failure stays on one line of standard error.
  std::fprintf(stderr, "pentara: couldn't open MIDI input (rc = %d): %s\n", opened.code(),
               reason.simplified().toLocal8Bit().constData());
  std::fflush(stderr);
  // The detail gets the untouched reason, since MidiInOpenDetail does its own trimming and its own
  // check for an empty one.
  platform.ShowNotice("Couldn't open midi in, rc = " + QString::number(opened.code()),
                      MidiInOpenDetail(opened.code(), opened.reason()));
}

}  // namespace pentara
