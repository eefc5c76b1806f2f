// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "sound/MidiInPortMenu.h"
#include "sound/MidiInput.h"
#include "sound/MidiInputChoice.h"
#include "sound/MidiThru.h"

namespace pentara {
namespace {

using Kind = MidiInputChoice::Kind;

// Each row is a round trip: the text must parse to the choice, and that choice must be written as
// the same text. After "alsa:", digits alone give an index and other text gives a name, so
// "alsa:14" is index 14 and "alsa:Keystation" is a name. Just the first prefix is cut off:
// "jack:a2j:Keystation" keeps "a2j:Keystation", and colons inside a name survive.
TEST(MidiInputChoiceTest, ParsesEveryFormAndWritesItBack) {
  struct {
    const char* text;
    MidiInputChoice choice;
  } const cases[] = {
      {"none", {Kind::None, 0, {}}},
      {"alsa:0", {Kind::AlsaIndex, 0, {}}},
      {"alsa:14", {Kind::AlsaIndex, 14, {}}},
      {"alsa:Keystation", {Kind::AlsaName, 0, "Keystation"}},
      {"alsa:Midi Through:Midi Through Port-0", {Kind::AlsaName, 0, "Midi Through:Midi Through Port-0"}},
      {"jack:a2j:Keystation", {Kind::JackName, 0, "a2j:Keystation"}},
  };
  for (const auto& c : cases) {
    auto parsed = ParseMidiInChoice(c.text);
    ASSERT_TRUE(parsed) << c.text << ": " << parsed.reason().toStdString();
    EXPECT_EQ(parsed.value(), c.choice) << c.text;
    EXPECT_EQ(MidiInChoiceText(parsed.value()), c.text);
  }
}

// The prefix is matched with its case, so "Alsa:1" is an unknown input and not index 1. Blanks
// after "alsa:" count as no name. Digits that don't fit an index are refused as too large;
// "alsa:99999999999" does not fall back to being a port name.
TEST(MidiInputChoiceTest, RefusesWhatIsNoChoiceWithTheReason) {
  struct {
    const char* text;
    const char* reasonPart;
  } const cases[] = {
      {"", "use none, alsa:N, alsa:NAME or jack:NAME"},
      {"synth", "unknown MIDI input \"synth\""},
      {"Alsa:1", "unknown MIDI input"},
      {"alsa:", "\"alsa:\" needs a port number"},
      {"alsa:  ", "\"alsa:\" needs a port number"},
      {"jack:", "\"jack:\" needs a part of a JACK port name"},
      {"alsa:99999999999", "too large"},
  };
  for (const auto& c : cases) {
    auto parsed = ParseMidiInChoice(c.text);
    // This has to stop the test, because the next line asks for a reason, which belongs to a
    // failed parse.
    ASSERT_FALSE(parsed) << c.text;
    EXPECT_TRUE(parsed.reason().contains(c.reasonPart)) << c.text << ": " << parsed.reason().toStdString();
  }
}

// The trailing "client:port" pair is cut, but a number that belongs to the name stays: "USB Keys
// MIDI 1 24:0" loses " 24:0" and keeps the "1". A name without such an ending, like the JACK one,
// comes back unchanged.
TEST(MidiInputChoiceTest, StableAlsaNameDropsTheClientAndPortNumbers) {
  EXPECT_EQ(StableAlsaPortName("Midi Through:Midi Through Port-0 14:0"), "Midi Through:Midi Through Port-0");
  EXPECT_EQ(StableAlsaPortName("USB Keys:USB Keys MIDI 1 24:0"), "USB Keys:USB Keys MIDI 1");
  EXPECT_EQ(StableAlsaPortName("system:midi_capture_1"), "system:midi_capture_1");
}

TEST(MidiInputChoiceTest, MenuEntriesAndTheEntryOfEachChoice) {
  MidiInPorts ports;
  ports.alsa = QStringList{"Midi Through:Midi Through Port-0 14:0", "USB Keys:USB Keys MIDI 1 24:0"};
  ports.jack = QStringList{"system:midi_capture_1", "a2j:USB Keys [24] (capture): USB Keys MIDI 1"};
  // The entries come in a fixed order: the "none" entry, then the ALSA ports, then the JACK ports,
  // each group in list order. With two ALSA ports, ALSA index i is entry 1 + i and JACK port j is
  // entry 3 + j.
  const auto entries = MidiInPortEntries(ports);
  QStringList labels, texts;
  for (const auto& e : entries) {
    labels << e.label;
    texts << MidiInChoiceText(e.choice);
  }
  EXPECT_EQ(labels, (QStringList{"Nessuno", "ALSA: Midi Through:Midi Through Port-0", "ALSA: USB Keys:USB Keys MIDI 1",
                                 "JACK: system:midi_capture_1", "JACK: a2j:USB Keys [24] (capture): USB Keys MIDI 1"}));
  // What the settings keep reads back as the same choice.
  for (const auto& e : entries) EXPECT_EQ(ParseMidiInChoice(MidiInChoiceText(e.choice)).value(), e.choice);
  // The kept text holds the stable name without "24:0", so it does not depend on the numbers the
  // sequencer gave the port.
  EXPECT_EQ(texts[2], "alsa:USB Keys:USB Keys MIDI 1");

  // Names match on a part and without regard to case: "usb keys" finds entry 2. "alsa:Midi" gives
  // entry 1 although "MIDI" also stands in the second port's name. "alsa:2" is past the last
  // index, and "alsa:system" fails because that name exists among the JACK ports alone; both give
  // -1.
  struct {
    const char* choice;
    int entry;
  } const cases[] = {{"none", 0},     {"alsa:1", 2},  {"alsa:usb keys", 2}, {"alsa:Midi", 1},   {"jack:capture_1", 3},
                     {"jack:USB", 4}, {"alsa:2", -1}, {"jack:nothing", -1}, {"alsa:system", -1}};
  for (const auto& c : cases)
    EXPECT_EQ(MidiInEntryFor(entries, ParseMidiInChoice(c.choice).value(), ports), c.entry) << c.choice;
}

// A listing has a heading and its ports for ALSA, the same for JACK, then a closing line. A system
// without ports shows "none", followed by the reason if one is known.
TEST(MidiInputChoiceTest, ListingNamesThePortsOrWhyThereAreNone) {
  MidiInPorts ports;
  ports.alsaMissing = "no ALSA sequencer: /dev/snd/seq: No such file or directory";
  ports.jack = QStringList{"system:midi_capture_1"};
  EXPECT_EQ(MidiInPortListing(ports),
            (QStringList{"ALSA sequencer ports a keyboard can play from (--midi-in alsa:N or alsa:NAME):",
                         "  none: no ALSA sequencer: /dev/snd/seq: No such file or directory",
                         "JACK MIDI ports a keyboard can play from (--midi-in jack:NAME):", "  system:midi_capture_1",
                         "Other programs can connect to \"Pentara:ingresso\" on either."}));
  ports = MidiInPorts{};
  ports.alsa = QStringList{"Midi Through:Midi Through Port-0 14:0"};
  const QStringList lines = MidiInPortListing(ports);
  // Here the full name with "14:0" is shown, unlike in the menu, and the leading 0 is the N to
  // give in alsa:N.
  EXPECT_EQ(lines[1], "  0  Midi Through:Midi Through Port-0 14:0");
  EXPECT_EQ(lines[3], "  none");
}

// The second argument is the channel index that replaces the low four bits of the status, while
// the high four bits keep the message kind: 0x93 becomes 0x91 and 0xEF becomes 0xE1. Messages of
// one or two bytes give no result.
TEST(MidiInputChoiceTest, ThruMovesThreeByteChannelMessagesToTheLiveChannel) {
  struct {
    MidiInMessage in;
    bool passed;
    uint8_t status;
  } const cases[] = {
      {{0x90, 60, 37, 3, {}}, true, 0x91},  // the keyboard's velocity stays
      {{0x93, 60, 0, 3, {}}, true, 0x91},   // velocity 0 is the synthesizer's Note Off too
      {{0x80, 60, 0, 3, {}}, true, 0x81},  {{0xB0, 64, 127, 3, {}}, true, 0xB1},  // sustain pedal
      {{0xEF, 0, 64, 3, {}}, true, 0xE1},                                         // pitch bend
      {{0xC0, 5, 0, 2, {}}, false, 0},  // a program change would change the live instrument
      {{0xD0, 5, 0, 2, {}}, false, 0},     {{0xF8, 0, 0, 1, {}}, false, 0},
  };
  for (const auto& c : cases) {
    const auto out = ThruMessage(c.in, 1);
    // The cast makes the status print as a number; a uint8_t would be streamed as a character.
    ASSERT_EQ(out.has_value(), c.passed) << int(c.in.status);
    if (!out) continue;
    EXPECT_EQ((*out)[0], c.status);
    EXPECT_EQ((*out)[1], c.in.data1);
    EXPECT_EQ((*out)[2], c.in.data2);
  }
}

}  // namespace
}  // namespace pentara
