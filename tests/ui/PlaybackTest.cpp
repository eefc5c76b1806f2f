// SPDX-License-Identifier: GPL-3.0-or-later
// Playback through the recording output and the fake clock.
#include <gtest/gtest.h>

#include "render/PlayMarker.h"
#include "support/EditorFixture.h"

namespace pentara::testing {
namespace {

using Playback = EditorTest;

int GreenPixelsInColumn(const StaffPage& page, int layer, int x) {
  int n = 0;
  for (int y = 0; y < page.Layer(layer).Height(); ++y)
    if (page.Layer(layer).Point(x, y) == kMarkerColor) ++n;
  return n;
}

TEST_F(Playback, SoundsNotesWaitsRestsAndWipesEachMarker) {
  editor->PressKey(1);        // quarter note, x 40
  editor->InsertRest();       // quarter rest, x 58
  editor->SelectNoteDuration(4);
  editor->PressKey(36);       // whole note, x 76, stem-down glyph 9
  editor->SelectNoteDuration(2);
  midi.messages.clear();
  platform.waits.clear();

  std::vector<int> markerPixels;  // green pixels of the marker column at each yield
  platform.onEveryYield = [&] {
    markerPixels.push_back(GreenPixelsInColumn(editor->Page(), 3, 43) +
                           GreenPixelsInColumn(editor->Page(), 3, 76 + 3 + 2));
  };
  editor->PlayScore();

  const std::vector<MidiMessage> expected = {
      {0, 0x91, 53, 127}, {0, 0x81, 53, 0}, {0, 0x91, 88, 127}, {0, 0x81, 88, 0}};
  EXPECT_EQ(midi.messages, expected);
  EXPECT_EQ(platform.waits, (std::vector<int>{320, 320, 1280}));
  // Yields: note (start, before, inside, after), rest (start, before), note (4).
  ASSERT_EQ(markerPixels.size(), 10u);
  EXPECT_EQ(markerPixels[0], 0);
  EXPECT_EQ(markerPixels[2], 76);  // rows LineTop - 15 .. LineTop + 60
  EXPECT_EQ(markerPixels[4], 0);   // wiped before the rest
  EXPECT_EQ(markerPixels[8], 76);
  EXPECT_EQ(editor->Page().Layer(1).PageImage(1), editor->Page().Layer(3).PageImage(1));
  // Playback leaves the selection alone: the next note is a quarter note.
  platform.onEveryYield = nullptr;
  editor->PressKey(8);
  EXPECT_EQ(editor->Store()[editor->Store().EventCount()].EventDuration, 2);
}

TEST_F(Playback, StopDuringTheThirdOfTenNotesFinishesThatNoteOnly) {
  for (int i = 0; i < 10; ++i) editor->PressKey(8 + i);
  midi.messages.clear();
  int yields = 0;
  platform.onEveryYield = [&] {
    ++yields;
    if (yields == 2 * 4 + 3) editor->StopPlayback();  // inside the third PlayNote
  };
  editor->PlayScore();
  ASSERT_EQ(midi.messages.size(), 6u);
  EXPECT_EQ(midi.messages[4], (MidiMessage{0, 0x91, 62, 127}));
  EXPECT_EQ(midi.messages[5], (MidiMessage{0, 0x81, 62, 0}));
  EXPECT_EQ(editor->Page().Layer(1).PageImage(1), editor->Page().Layer(3).PageImage(1));
  // The playback's waits were marked timing-critical, and the mark ends with it.
  EXPECT_EQ(platform.timingCritical, (std::vector<bool>{true, false}));

  // "Stop" while idle does not keep the next playback from playing everything.
  platform.onEveryYield = nullptr;
  editor->StopPlayback();
  midi.messages.clear();
  editor->PlayScore();
  EXPECT_EQ(midi.messages.size(), 20u);
}

TEST_F(Playback, EmptyScoreAndRestsOnlySoundNothing) {
  editor->PlayScore();
  EXPECT_TRUE(midi.messages.empty());
  EXPECT_TRUE(platform.waits.empty());
  editor->SelectRest(0);
  editor->InsertRest();
  editor->InsertRest();
  editor->PlayScore();
  EXPECT_TRUE(midi.messages.empty());
  EXPECT_EQ(platform.waits, (std::vector<int>{80, 80}));
}

TEST_F(Playback, SecondStartDuringAPlaybackIsIgnored) {
  editor->PressKey(8);
  editor->PressKey(10);
  midi.messages.clear();
  bool started = false;
  platform.onEveryYield = [&] {
    if (!started) {
      started = true;
      editor->PlayScore();  // "Ascolta" clicked while playing
    }
  };
  editor->PlayScore();
  EXPECT_EQ(midi.messages.size(), 4u);
}

TEST_F(Playback, NewDuringAPlaybackEndsItUnlessTheNewIsAbandoned) {
  EnterKeys({8, 10, 12});
  midi.messages.clear();
  bool asked = false;
  platform.onEveryYield = [&] {
    if (asked) return;
    asked = true;
    platform.answers = {true};  // "Vuoi Salvare?" Yes, then the save is cancelled
    editor->NewScore();
  };
  editor->PlayScore();
  EXPECT_EQ(midi.messages.size(), 6u);  // New kept the score: all three notes played

  asked = false;
  midi.messages.clear();
  platform.onEveryYield = [&] {
    if (asked) return;
    asked = true;
    platform.answers = {false};  // No: the score is discarded
    editor->NewScore();
  };
  editor->PlayScore();
  EXPECT_TRUE(midi.messages.empty());
  EXPECT_EQ(editor->Store().EventCount(), 0);
}

TEST_F(Playback, ClosingDuringANoteSendsItsNoteOff) {
  editor->PressKey(20);
  midi.messages.clear();
  int yields = 0;
  platform.onEveryYield = [&] {
    if (++yields == 3) editor->CloseEditor();  // inside PlayNote
  };
  EXPECT_THROW(editor->PlayScore(), ProgramEnded);
  EXPECT_EQ(platform.timingCritical, (std::vector<bool>{true, false}));  // however it ends
  ASSERT_EQ(midi.messages.size(), 2u);
  EXPECT_EQ(midi.messages[1], (MidiMessage{0, 0x81, 72, 0}));
  EXPECT_TRUE(midi.closed);
}

}  // namespace
}  // namespace pentara::testing
