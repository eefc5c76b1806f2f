// SPDX-License-Identifier: GPL-3.0-or-later
// Playback through the recording output and the fake clock.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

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
  editor->PressKey(1);   // quarter note, x 40
  editor->InsertRest();  // quarter rest, x 58
  editor->SelectNoteDuration(4);
  editor->PressKey(36);  // whole note, x 76, stem-down glyph 9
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

// Events taken out of the score while it plays are not played from the slots
// they left behind: neither after an undo that empties the score nor after
// "Cancella nota".
TEST_F(Playback, EventsRemovedWhilePlayingAreNotSounded) {
  const std::vector<std::function<void(Editor&)>> removals = {
      [](Editor& e) {
        for (int i = 0; i < 3; ++i) e.Edits().Undo();  // back to the empty score
      },
      [](Editor& e) {
        e.DeleteLastEvent();
        e.DeleteLastEvent();
      },
  };
  for (size_t r = 0; r < removals.size(); ++r) {
    SCOPED_TRACE(r);
    editor->NewScore();
    EnterKeys({8, 10, 12});
    midi.messages.clear();
    bool removed = false;
    platform.onEveryYield = [&] {
      if (removed) return;
      removed = true;
      removals[r](*editor);
    };
    editor->PlayScore();
    platform.onEveryYield = nullptr;
    for (const MidiMessage& m : midi.messages) {
      bool inScore = false;
      for (int i = 1; i <= editor->Store().EventCount(); ++i)
        inScore = inScore || m.data1 == editor->Store()[i].EventKey + 52;
      EXPECT_TRUE(inScore) << "note " << int(m.data1) << " is not in the score";
    }
  }
}

// A playback held up in one of its yields (a dialog opened from the keyboard, a
// note entered meanwhile) goes on at its own pace from there: the notes after
// the hold-up sound for their whole values instead of being rushed through.
TEST_F(Playback, HeldUpPlaybackGoesOnWithoutRushingTheMissedNotes) {
  EnterKeys({8, 10, 12, 13});
  midi.messages.clear();
  platform.waits.clear();
  int yields = 0;
  platform.onEveryYield = [&] {
    if (++yields == 3) platform.nowMs += 2000;  // inside the first note, a dialog open for 2 s
  };
  editor->PlayScore();
  platform.onEveryYield = nullptr;
  ASSERT_EQ(platform.waits.size(), 4u);
  EXPECT_EQ(platform.waits[0], 0);  // the first note's time went by in the dialog
  EXPECT_EQ(std::vector<int>(platform.waits.begin() + 1, platform.waits.end()), (std::vector<int>{320, 320, 320}));
  EXPECT_EQ(midi.messages.size(), 8u);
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
