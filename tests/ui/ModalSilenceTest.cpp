// SPDX-License-Identifier: GPL-3.0-or-later
// No note sounds while a modal dialog is open: whatever dialog opens while a
// note sounds (an entered note's preview, or a playback), the note's Note Off
// goes out first, a playback ends there, and the note gets no second Note Off.
#include <gtest/gtest.h>

#include "support/EditorFixture.h"

namespace pentara::testing {
namespace {

using ModalSilence = EditorTest;

const MidiMessage kOn8{0, 0x91, 60, kDefaultVelocity};
const MidiMessage kOff8{0, 0x81, 60, 0};

TEST_F(ModalSilence, EachDialogOpenedWhileANoteSoundsSilencesItFirst) {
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
    for (const bool playback : {false, true}) {
      SCOPED_TRACE(::testing::Message() << c.dialog << (playback ? " during a playback" : " during a preview"));
      platform.answers = {false};
      editor->NewScore();
      editor->PressKey(8);
      if (playback) {
        Advance(1000);
        editor->PlayScore();
        Settle();
      }
      midi.messages.clear();
      midi.messages.push_back(kOn8);  // what sounds now
      Advance(100);
      c.open();
      EXPECT_EQ(midi.messages, (std::vector<MidiMessage>{kOn8, kOff8}));
      EXPECT_FALSE(editor->IsPlaying());
      Advance(1000);
      EXPECT_EQ(midi.messages, (std::vector<MidiMessage>{kOn8, kOff8}));  // no second Note Off
    }
  }
}

}  // namespace
}  // namespace pentara::testing
