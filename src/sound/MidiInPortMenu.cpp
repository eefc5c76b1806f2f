// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MidiInPortMenu.h"

#include <QCoreApplication>

namespace pentara {

// Builds the input port menu and the command line listing from one snapshot of the ports, and
// finds the menu entry that a stored choice means. MidiInEntryFor first resolves the choice to a
// port in the snapshot, then looks for the entry with that port's name. The entries must therefore
// come from MidiInPortEntries with the same snapshot.
std::vector<MidiInPortEntry> MidiInPortEntries(const MidiInPorts& ports) {
  std::vector<MidiInPortEntry> entries;
  // Has to stay first: MidiInEntryFor returns 0 for a choice of no input.
  entries.push_back({QCoreApplication::translate("MidiInPortMenu", "Nessuno"), MidiInputChoice{}});
  for (const QString& name : ports.alsa) {
    const QString stable = StableAlsaPortName(name);
    entries.push_back({QCoreApplication::translate("MidiInPortMenu", "ALSA: %1").arg(stable),
                       MidiInputChoice{MidiInputChoice::Kind::AlsaName, 0, stable}});
  }
  for (const QString& name : ports.jack)
    entries.push_back({QCoreApplication::translate("MidiInPortMenu", "JACK: %1").arg(name),
                       MidiInputChoice{MidiInputChoice::Kind::JackName, 0, name}});
  return entries;
}

int MidiInEntryFor(const std::vector<MidiInPortEntry>& entries, const MidiInputChoice& choice,
                   const MidiInPorts& ports) {
  // The port the choice connects to, as MidiInput::Open finds it.
  QString port;
  // The kind to look for among the entries, which can differ from the choice's own.
  MidiInputChoice::Kind kind = choice.kind;
  switch (choice.kind) {
    case MidiInputChoice::Kind::None:
      return 0;
    case MidiInputChoice::Kind::AlsaIndex:
      // Ports may have gone since the number was stored: with two ports, 0 and 1 are valid and 2
      // gives -1.
      if (choice.portIndex < 0 || choice.portIndex >= ports.alsa.size()) return -1;
      port = StableAlsaPortName(ports.alsa[choice.portIndex]);
      // Entries hold ALSA ports by name only, so a number is turned into the name of the port at
      // that position before the search.
      kind = MidiInputChoice::Kind::AlsaName;
      break;
    case MidiInputChoice::Kind::AlsaName:
      for (const QString& name : ports.alsa) {
        // The choice may be just a part of the name, in any case; the first match wins, as it does
        // when connecting.
        if (name.contains(choice.name, Qt::CaseInsensitive)) {
          port = StableAlsaPortName(name);
          break;
        }
      }
      break;
    case MidiInputChoice::Kind::JackName:
      for (const QString& name : ports.jack) {
        if (name.contains(choice.name, Qt::CaseInsensitive)) {
          port = name;
          break;
        }
      }
      break;
  }
  if (port.isEmpty()) return -1;
  // The kind is compared too, because an ALSA and a JACK port can have the same name. Two ALSA
  // ports that differ only in their numbers share a name here, and the first is selected.
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].choice.kind == kind && entries[i].choice.name == port) return static_cast<int>(i);
  return -1;
}

QStringList MidiInPortListing(const MidiInPorts& ports) {
  QStringList lines;
  lines << QCoreApplication::translate(
      "MidiInPortMenu", "ALSA sequencer ports a keyboard can play from (--midi-in alsa:N or alsa:NAME):");
  if (!ports.alsaMissing.isEmpty())
    lines << QCoreApplication::translate("MidiInPortMenu", "  none: %1").arg(ports.alsaMissing);
  else if (ports.alsa.isEmpty())
    lines << QCoreApplication::translate("MidiInPortMenu", "  none");
  // The printed number is the position in this list, which is what alsa:N takes. The name is shown
  // in full, with its client and port numbers.
  for (int i = 0; i < ports.alsa.size(); ++i) lines << QString("  %1  %2").arg(i).arg(ports.alsa[i]);
  lines << QCoreApplication::translate("MidiInPortMenu",
                                       "JACK MIDI ports a keyboard can play from (--midi-in jack:NAME):");
  if (!ports.jackMissing.isEmpty())
    lines << QCoreApplication::translate("MidiInPortMenu", "  none: %1").arg(ports.jackMissing);
  else if (ports.jack.isEmpty())
    lines << QCoreApplication::translate("MidiInPortMenu", "  none");
  for (const QString& name : ports.jack) lines << "  " + name;
  lines << QCoreApplication::translate("MidiInPortMenu",
                                       "Other programs can connect to \"Pentara:ingresso\" on either.");
  return lines;
}

}  // namespace pentara
