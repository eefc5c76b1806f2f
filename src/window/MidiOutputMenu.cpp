// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/MidiOutputMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "app/Editor.h"
#include "sound/MidiInput.h"
#include "sound/SynthFallback.h"
#include "window/MidiFallbackSettings.h"

namespace pentara {

namespace {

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
  int found = current ? -1 : 0;
  if (port >= 0) {
    const QString name = StableAlsaPortName(ports[port]);
    for (size_t i = 1; i < entries.size(); ++i)
      if (entries[i].choice->name == name) found = static_cast<int>(i);
  }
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
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("midiOutputDialog"));
  dialog.setWindowTitle(Translated(QT_TRANSLATE_NOOP("MidiOutputMenu", "Uscita MIDI")));
  auto* layout = new QVBoxLayout(&dialog);
  QString said = Translated(QT_TRANSLATE_NOOP(
      "MidiOutputMenu", "La riproduzione va a questa uscita quando il sintetizzatore non è disponibile."));
  if (!ports)
    said += QLatin1Char('\n') +
            Translated(QT_TRANSLATE_NOOP("MidiOutputMenu", "ALSA non disponibile: %1")).arg(ports.reason());
  auto* text = new QLabel(said, &dialog);
  text->setObjectName(QStringLiteral("midiOutputText"));
  text->setWordWrap(true);
  layout->addWidget(text);
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QStringLiteral("midiOutputPorts"));
  for (const MidiOutPortEntry& entry : entries) list->addItem(entry.label);
  list->setCurrentRow(selected);
  text->setBuddy(list);
  layout->addWidget(list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const int row = list->currentRow();
  if (row < 0 || row >= static_cast<int>(entries.size())) return std::nullopt;
  return entries[static_cast<size_t>(row)].choice;
}

void AddMidiOutputMenuItem(QMainWindow& window, Editor& editor, SynthFallback& fallback) {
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
