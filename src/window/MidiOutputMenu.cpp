// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MidiOutputMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/Editor.h"
#include "sound/MidiInput.h"
#include "sound/SynthFallback.h"
#include "window/MidiFallbackSettings.h"
#include "window/PortListDialog.h"

namespace pentara {

namespace {

// Lists the outputs playback can fall back to, asks for one in a dialog and applies the answer.
// The menu item's handler gives the ports and the fallback in force to AskMidiFallback, which has
// MidiOutPortEntries build the rows and turns the row picked back into that entry's choice. An
// accepted choice is saved, playback is stopped and silenced, and only then is the output
// switched.
QString Translated(const char* text) { return QCoreApplication::translate("MidiOutputMenu", text); }

}  // namespace

std::vector<MidiOutPortEntry> MidiOutPortEntries(const QStringList& ports, const MidiFallbackChoice& current,
                                                 int* selected) {
  std::vector<MidiOutPortEntry> entries;
  entries.push_back({Translated(QT_TRANSLATE_NOOP("MidiOutputMenu", "Nessuna")), MidiFallbackChoice{}});
  const QString own = QString::fromLatin1(MidiInput::kClientName) + QLatin1Char(':');
  for (const QString& port : ports) {
    const QString name = StableAlsaPortName(port);
    if (name.startsWith(own)) continue;  // the editor's own input: its notes would come back in
    MidiOutputChoice choice;
    choice.kind = MidiOutputChoice::Kind::AlsaName;
    choice.name = name;
    entries.push_back({Translated(QT_TRANSLATE_NOOP("MidiOutputMenu", "ALSA: %1")).arg(name), choice});
  }
  // The entry of the port the choice opens, found as the output finds it: alsa:N
  // by its place in the list (as --list-midi-ports shows it), alsa:NAME by the
  // first port whose name contains NAME.
  int port = -1;
  if (current && current->kind == MidiOutputChoice::Kind::AlsaIndex && current->portIndex >= 0 &&
      current->portIndex < ports.size())
    port = current->portIndex;
  if (current && current->kind == MidiOutputChoice::Kind::AlsaName) {
    for (int i = 0; i < ports.size() && port < 0; ++i)
      if (ports[i].contains(current->name, Qt::CaseInsensitive)) port = i;
  }
  // Without a choice the answer is row 0, "Nessuna"; with one, -1 stands until an entry matches.
  int found = current ? -1 : 0;
  // The port's place in the list is not its row, because the own input is left out of the entries.
  // With ports A, own input, B, index 2 means B, which is in row 2 and not 3, so the row is looked
  // up by name.
  if (port >= 0) {
    const QString name = StableAlsaPortName(ports[port]);
    // Starts at 1: row 0 holds an empty choice, which must not be dereferenced.
    for (size_t i = 1; i < entries.size(); ++i)
      if (entries[i].choice->name == name) found = static_cast<int>(i);
  }
  // Only a set choice gets here: its port is gone, its index is out of range, or it names the own
  // input skipped above. Its extra row lets the dialog be accepted without losing the setting.
  if (found < 0) {
    entries.insert(
        entries.begin() + 1,
        {Translated(QT_TRANSLATE_NOOP("MidiOutputMenu", "%1 (non trovata)")).arg(MidiFallbackText(current)), current});
    found = 1;
  }
  if (selected) *selected = found;
  return entries;
}

std::optional<MidiFallbackChoice> AskMidiFallback(QWidget* parent, const Result<QStringList>& ports,
                                                  const MidiFallbackChoice& current) {
  int selected = 0;
  const std::vector<MidiOutPortEntry> entries =
      MidiOutPortEntries(ports ? ports.value() : QStringList(), current, &selected);
  PortListDialogRequest request{
      "midiOutput", Translated(QT_TRANSLATE_NOOP("MidiOutputMenu", "Uscita MIDI")), {}, {}, selected};
  request.text = Translated(QT_TRANSLATE_NOOP(
      "MidiOutputMenu", "La riproduzione va a questa uscita quando il sintetizzatore non è disponibile."));
  // Without a port list the dialog still opens, with "Nessuna" and the current choice, if there is
  // one, as its rows.
  if (!ports)
    request.text += QLatin1Char('\n') +
                    Translated(QT_TRANSLATE_NOOP("MidiOutputMenu", "ALSA non disponibile: %1")).arg(ports.reason());
  for (const MidiOutPortEntry& entry : entries) request.ports << entry.label;
  const std::optional<int> row = RunPortListDialog(parent, request);
  // An empty result means cancelled. "Nessuna" comes back as a result that holds an empty choice,
  // so callers must test the outer optional only.
  if (!row) return std::nullopt;
  return entries[static_cast<size_t>(*row)].choice;
}

void AddMidiOutputMenuItem(QMainWindow& window, Editor& editor, SynthFallback& fallback) {
  // The "Modifica" menu must already exist under this object name, otherwise no item is added.
  auto* edit = window.menuBar()->findChild<QMenu*>(QStringLiteral("nModifica"));
  if (!edit) return;
  QAction* item = edit->addAction(Translated(QT_TRANSLATE_NOOP("MidiOutputMenu", "Uscita MIDI...")));
  item->setObjectName(QStringLiteral("nMidiOutput"));
  QObject::connect(item, &QAction::triggered, &window, [&window, &editor, &fallback] {
    const std::optional<MidiFallbackChoice> chosen =
        AskMidiFallback(&window, ListAlsaOutputPorts(), fallback.Fallback());
    if (!chosen) return;
    SaveMidiFallbackChoice(*chosen);
    // No note is left sounding on the output being left.
    editor.StopPlayback();
    editor.Midi().SilenceSoundingNotes();
    fallback.SetFallback(*chosen);
  });
}

}  // namespace pentara
