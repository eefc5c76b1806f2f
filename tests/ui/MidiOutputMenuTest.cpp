// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of "Modifica ▸ Uscita MIDI..." and the one a kept choice selects.
#include <gtest/gtest.h>

#include <QStringList>

#include "window/MidiOutputMenu.h"

namespace pentara::testing {
namespace {

const QStringList kPorts{"Midi Through:Midi Through Port-0 14:0", "Pentara:ingresso 128:0",
                         "FLUID Synth (4012):Synth input port (4012:0) 130:0"};

MidiFallbackChoice Choice(const char* text) { return ParseMidiFallbackChoice(QString::fromUtf8(text)).value(); }

TEST(MidiOutputMenu, ListsNoneAndThePortsByStableNameButNotTheEditorsOwnInput) {
  int selected = -1;
  const std::vector<MidiOutPortEntry> entries = MidiOutPortEntries(kPorts, MidiFallbackChoice{}, &selected);
  QStringList labels, texts;
  for (const MidiOutPortEntry& e : entries) {
    labels << e.label;
    texts << MidiFallbackText(e.choice);
  }
  EXPECT_EQ(labels, (QStringList{"Nessuna", "ALSA: Midi Through:Midi Through Port-0",
                                 "ALSA: FLUID Synth (4012):Synth input port (4012:0)"}));
  EXPECT_EQ(texts, (QStringList{"none", "alsa:Midi Through:Midi Through Port-0",
                                "alsa:FLUID Synth (4012):Synth input port (4012:0)"}));
  EXPECT_EQ(selected, 0);
}

TEST(MidiOutputMenu, TheKeptChoiceSelectsItsEntryOrIsOfferedAsNotFound) {
  struct Case {
    const char* current;
    const char* selected;  // the label of the entry selected
    int count;             // of the entries: one more when the choice is none of them
  };
  const Case cases[] = {
      {"none", "Nessuna", 3},
      {"alsa:Midi Through:Midi Through Port-0", "ALSA: Midi Through:Midi Through Port-0", 3},
      {"alsa:0", "ALSA: Midi Through:Midi Through Port-0", 3},  // by its place in --list-midi-ports
      {"alsa:2", "ALSA: FLUID Synth (4012):Synth input port (4012:0)", 3},
      {"alsa:1", "alsa:1 (non trovata)", 4},  // the editor's own input
      {"alsa:9", "alsa:9 (non trovata)", 4},
      {"alsa:through", "ALSA: Midi Through:Midi Through Port-0", 3},  // the port it opens
      {"alsa:ingresso", "alsa:ingresso (non trovata)", 4},
      {"log:/tmp/midi.log", "log:/tmp/midi.log (non trovata)", 4},
  };
  for (const Case& c : cases) {
    int selected = -1;
    const MidiFallbackChoice current = Choice(c.current);
    const std::vector<MidiOutPortEntry> entries = MidiOutPortEntries(kPorts, current, &selected);
    ASSERT_EQ(static_cast<int>(entries.size()), c.count) << c.current;
    ASSERT_GE(selected, 0) << c.current;
    const MidiOutPortEntry& entry = entries[static_cast<size_t>(selected)];
    EXPECT_EQ(entry.label, QString::fromUtf8(c.selected)) << c.current;
    // Choosing a port not found keeps the choice as it was.
    if (c.count == 4) {
      EXPECT_EQ(MidiFallbackText(entry.choice), QString::fromUtf8(c.current));
    }
  }
}

}  // namespace
}  // namespace pentara::testing
