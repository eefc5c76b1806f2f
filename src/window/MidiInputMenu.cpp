// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MidiInputMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "sound/MidiInPortMenu.h"
#include "window/MidiInputSettings.h"
#include "window/MidiKeyboardController.h"
#include "window/PortListDialog.h"

namespace pentara {

namespace {

// Lets the user pick the MIDI input port from a menu item. Triggering the item lists the ports
// afresh, shows them under a text built from the same listing, and turns the accepted row back
// into a choice. That choice is saved and then opened by the keyboard controller. Cancelling
// leaves both the settings and the connection alone.
QString Translated(const char* text) { return QCoreApplication::translate("MidiInputMenu", text); }

}  // namespace

QString MidiInputDialogText(const MidiInPorts& ports) {
  QStringList lines;
  if (ports.alsa.isEmpty() && ports.jack.isEmpty()) {
    lines << Translated(QT_TRANSLATE_NOOP("MidiInputMenu",
                                          "Nessuna tastiera MIDI trovata: collegala e riapri questa finestra, "
                                          "oppure collega un programma a \"Pentara:ingresso\"."));
  } else {
    lines << Translated(QT_TRANSLATE_NOOP("MidiInputMenu", "Porta da cui suonare le note:"));
  }
  // Reported even when the other API did list ports, so a partial list is explained too.
  if (!ports.alsaMissing.isEmpty())
    lines << Translated(QT_TRANSLATE_NOOP("MidiInputMenu", "ALSA non disponibile: %1")).arg(ports.alsaMissing);
  if (!ports.jackMissing.isEmpty())
    lines << Translated(QT_TRANSLATE_NOOP("MidiInputMenu", "JACK non disponibile: %1")).arg(ports.jackMissing);
  return lines.join(QLatin1Char('\n'));
}

std::optional<MidiInputChoice> AskMidiInput(QWidget* parent, const MidiInPorts& ports, const MidiInputChoice& current) {
  std::vector<MidiInPortEntry> entries = MidiInPortEntries(ports);
  // A negative result means that the current choice matches no listed entry.
  int selected = MidiInEntryFor(entries, current, ports);
  if (selected < 0) {
    // Goes in behind the first entry, so the list must already hold at least one; the selected row
    // is then 1.
    entries.insert(
        entries.begin() + 1,
        {Translated(QT_TRANSLATE_NOOP("MidiInputMenu", "%1 (non collegata)")).arg(MidiInChoiceText(current)), current});
    selected = 1;
  }
  PortListDialogRequest request{"midiInput",
                                Translated(QT_TRANSLATE_NOOP("MidiInputMenu", "Ingresso MIDI")),
                                MidiInputDialogText(ports),
                                {},
                                selected};
  // Labels keep the order of the entries, which lets the returned row index them directly.
  for (const MidiInPortEntry& entry : entries) request.ports << entry.label;
  const std::optional<int> row = RunPortListDialog(parent, request);
  if (!row) return std::nullopt;
  return entries[static_cast<size_t>(*row)].choice;
}

void AddMidiInputMenuItem(QMainWindow& window, MidiKeyboardController& keyboard) {
  // The menu is looked up by object name, so it must exist before this call; otherwise no item is
  // added.
  auto* edit = window.menuBar()->findChild<QMenu*>(QStringLiteral("nModifica"));
  if (!edit) return;
  edit->addSeparator();
  QAction* item = edit->addAction(Translated(QT_TRANSLATE_NOOP("MidiInputMenu", "Ingresso MIDI...")));
  item->setObjectName(QStringLiteral("nMidiInput"));
  // With the controller as context, the connection ends when it is destroyed.
  QObject::connect(item, &QAction::triggered, &keyboard, [&window, &keyboard] {
    const std::optional<MidiInputChoice> chosen = AskMidiInput(&window, ListMidiInPorts(), keyboard.Choice());
    if (!chosen) return;
    // Saved before opening, so the choice is kept even if the port cannot be opened now.
    SaveMidiInputChoice(*chosen);
    static_cast<void>(keyboard.Open(*chosen, true));  // a failure is shown as a notice
  });
}

}  // namespace pentara
