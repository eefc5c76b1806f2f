// SPDX-License-Identifier: GPL-3.0-or-later
// No note sounds while a modal dialog is open: whatever dialog a handler nested
// in a sounding note's yield opens, the note's Note Off goes out first, and the
// note gets no second Note Off when its wait ends.
#include <gtest/gtest.h>

#include "support/EditorFixture.h"

namespace pentara::testing {
namespace {

using ModalSilence = EditorTest;

const MidiMessage kOn8{0, 0x91, 60, 127};
const MidiMessage kOff8{0, 0x81, 60, 0};

TEST_F(ModalSilence, EachDialogOpenedDuringANoteSilencesItFirst) {
  struct Case {
    const char* dialog;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"save dialog", [this] { editor->ExportMidi(); }},
      {"question", [this] { EXPECT_FALSE(editor->ConfirmExit()); }},
      {"notice", [this] { editor->ShowInfo(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    midi.messages.clear();
    platform.waits.clear();
    std::vector<MidiMessage> atDialogEnd;
    // The first yield is the entry's, the second the sounding note's.
    platform.yieldActions = {[] {},
                             [&] {
                               c.open();
                               atDialogEnd = midi.messages;
                             }};
    editor->PressKey(8);
    EXPECT_EQ(atDialogEnd, (std::vector<MidiMessage>{kOn8, kOff8}));
    EXPECT_EQ(midi.messages, (std::vector<MidiMessage>{kOn8, kOff8}));  // no second Note Off
    EXPECT_EQ(platform.waits, std::vector<int>{320});                   // the timing is kept
  }
}

// Open is an entry like a key: clicked while a note sounds, its dialog comes only
// after that note has ended.
TEST_F(ModalSilence, OpenClickedDuringANoteWaitsForItsNoteOff) {
  midi.messages.clear();
  platform.yieldActions = {[] {}, [this] { editor->OpenCommand(); }};
  editor->PressKey(8);
  EXPECT_EQ(platform.openRequests.size(), 1u);
  EXPECT_EQ(midi.messages, (std::vector<MidiMessage>{kOn8, kOff8}));
  EXPECT_EQ(platform.waits, std::vector<int>{320});
}

TEST_F(ModalSilence, PlaybackGoesOnAfterADialogWithEveryNotePaired) {
  EnterKeys({1, 8, 36});
  midi.messages.clear();
  bool asked = false;
  platform.onEveryYield = [&] {
    // While the second note sounds, the close question (answered No).
    if (!asked && midi.messages.size() == 3 && midi.messages.back() == kOn8) {
      asked = true;
      editor->ConfirmExit();
      EXPECT_EQ(midi.messages.back(), kOff8);
    }
  };
  editor->PlayScore();
  EXPECT_TRUE(asked);
  const std::vector<MidiMessage> expected = {{0, 0x91, 53, 127}, {0, 0x81, 53, 0}, kOn8, kOff8,
                                             {0, 0x91, 88, 127}, {0, 0x81, 88, 0}};
  EXPECT_EQ(midi.messages, expected);
}

}  // namespace
}  // namespace pentara::testing
